// The level-up prompt: celebrates one level gained, pays that level's chips and, when more
// level-ups are waiting, opens the next prompt as it closes.
#pragma once

#include "popups/PopupLayer.h"

namespace fw {
class Sprite;
}

class LevelUpPrompt : public PopupLayer {
public:
    static constexpr int kAwardTag = 111;
    static constexpr int kZOrder = 999;
    static constexpr const char* kSound = "level_up.mp3";
    static constexpr const char* kBadgePicture = "level_up_00.png";
    static constexpr const char* kFont = "simkai";

    // Shows the prompt for the oldest level-up not yet announced over the running scene.
    static void showLevelUpAni();

    static LevelUpPrompt* create(int level, int pending);
    bool init(int level, int pending);

    fw::Sprite* getBadge() const { return badge; }
    bool isAwardPaid() const { return awardPaid; }

private:
    void onBackdropTouched() override;
    void addSunshine();
    void addBadge(int level, int pending);
    void addBadgeText(const std::string& text, float size, fw::Vec2 place, int tag = -1);
    void startCelebration();
    void payAward();
    void close();
    void finish();

    // The level banner (the prompt's frame-animated picture, shown still).
    fw::Sprite* badge = nullptr;
    bool awardPaid = false;
};
