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

    // Shows the prompt for the oldest level-up not yet paid over the running scene, unless one
    // is showing already.
    static void showLevelUpAni();
    // The same over `screen`, which can show level-ups as it comes up: nothing when none waits.
    static void announcePending(fw::Node* screen);

    // The prompt for reaching `reachedLevel`.
    static LevelUpPrompt* create(int reachedLevel);
    bool init(int reachedLevel);

    BaseSprite* getBadge() const { return badge; }
    bool isAwardPaid() const { return awardPaid; }

private:
    static void showOn(fw::Node* parent);
    void catchTouches();
    void addSunshine();
    void addBadge(int reached);
    void addBadgeText(const std::string& text, float size, fw::Vec2 place, int tag = -1);
    void startCelebration();
    void payAward();
    void countAwardDown();
    void close();
    void finish();

    // The level banner, which carries the level texts and the award.
    BaseSprite* badge = nullptr;
    bool awardPaid = false;
};
