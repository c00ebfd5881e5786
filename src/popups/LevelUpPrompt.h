// The level-up prompt: celebrates one level gained, pays that level's chips and, when more
// level-ups are waiting, opens the next prompt as it closes.
#pragma once

#include "widgets/ModalOverlay.h"

class BaseSprite;

class LevelUpPrompt : public ModalOverlay {
public:
    static constexpr int kAwardTag = 111;
    static constexpr int kZOrder = 999;
    static constexpr const char* kSound = "level_up.mp3";
    static constexpr const char* kBadgePicture = "level_up_00.png";
    static constexpr const char* kFont = "simkai";
    // The sheet of the flying chips.
    static constexpr const char* kSheet = "prompt_tips.plist";

    // Shows the prompt for the oldest level-up not yet announced over the running scene.
    static void showLevelUpAni();

    static LevelUpPrompt* create(int level, int pending);
    bool init(int level, int pending);

    BaseSprite* getBadge() const { return badge; }
    bool isAwardPaid() const { return awardPaid; }

private:
    void catchTouches();
    void addSunshine();
    void addBadge(int level, int pending);
    void addBadgeText(const std::string& text, float size, fw::Vec2 place, int tag = -1);
    void startCelebration();
    void payAward();
    void countAwardDown();
    void close();
    void finish();

    // The level banner, which carries the level texts and the award.
    BaseSprite* badge = nullptr;
    bool awardPaid = false;
    bool _closing = false;
};
