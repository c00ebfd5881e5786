// Levels and experience: the two tables, the carry-over and what a level-up sets off.
#include <gtest/gtest.h>

#include "ProfileFixture.h"

namespace {

using LevelTest = ProfileFixture;

// The need is looked up from the current level, so the test just sets the field. Cases sit on both
// edges of the bands and beyond the table's ends; level 20 drops to 60 between 750 and 900.
TEST_F(LevelTest, ExperienceNeededByLevel) {
    const struct {
        int level;
        int need;
    } cases[] = {{-3, 60},  {0, 60},    {1, 60},    {2, 180},   {3, 300},   {4, 450},
                 {5, 600},  {11, 600},  {12, 750},  {19, 750},  {20, 60},   {21, 900},
                 {29, 900}, {30, 1350}, {43, 1350}, {44, 1500}, {500, 1500}};
    User* user = User::Instance();
    for (const auto& c : cases) {
        user->level = c.level;
        EXPECT_EQ(user->getLevelUpInvale(), c.need) << c.level;
    }
}

// The award goes by the level reached, so its dip to 30 is at 21, the level gained by finishing
// the short level 20.
TEST_F(LevelTest, ChipsForReachingALevel) {
    const struct {
        int level;
        int chips;
    } cases[] = {{0, 30},  {2, 30},  {3, 40},  {4, 50},   {5, 70},   {12, 70},  {13, 80},  {20, 80},
                 {21, 30}, {22, 90}, {30, 90}, {31, 100}, {44, 100}, {45, 120}, {999, 120}};
    for (const auto& c : cases)
        EXPECT_EQ(User::getLevelUpAward(c.level), c.chips) << c.level;
}

TEST_F(LevelTest, ExactlyTheNeedStaysAndOneMoreLevelsUp) {
    User* user = User::Instance();
    // Level 1 needs 60 and a level-up takes more than the need, so 60 stays at 100 percent and the
    // 61st point carries over as 1.
    user->addlevelProcess(60, "test");
    EXPECT_EQ(user->level, 1);
    EXPECT_EQ(user->levelProcess, 60);
    EXPECT_FLOAT_EQ(user->getLevelPercent(), 100.0f);
    EXPECT_EQ(store()->getIntegerForKey("levelProcess"), 60);
    user->addlevelProcess(1, "test");
    EXPECT_EQ(user->level, 2);
    EXPECT_EQ(user->levelProcess, 1);
    EXPECT_EQ(user->levelUpPending, 1);
}

TEST_F(LevelTest, SurplusCarriesOverSeveralLevels) {
    User* user = User::Instance();
    // 250 - 60 leaves 190, above level 2's 180; 190 - 180 leaves 10, which stays in level 3.
    user->addlevelProcess(250, "test");
    EXPECT_EQ(user->level, 3);
    EXPECT_EQ(user->levelProcess, 10);
    EXPECT_EQ(user->levelUpPending, 2);
    EXPECT_EQ(user->fingerTarget, 3);
    User* again = restart();
    EXPECT_EQ(again->level, 3);
    EXPECT_EQ(again->levelProcess, 10);
    EXPECT_EQ(again->levelUpPending, 2);  // kept until their prompts pay them
}

TEST_F(LevelTest, EachPendingLevelUpIsPaidOnceInOrderAndTheCountSurvivesARestart) {
    User* user = User::Instance();
    user->level = 4;
    user->addlevelProcess(450 + 600 + 1, "test");  // level 4 to 6
    ASSERT_EQ(user->levelUpPending, 2);
    const int chips = user->chips;
    // Payment starts with the oldest level: at level 6 with two pending that is 5, and after one
    // payment 6.
    EXPECT_EQ(user->nextAnnouncedLevel(), 5);
    EXPECT_EQ(user->payNextLevelUp(), User::getLevelUpAward(5));
    user = restart();
    EXPECT_EQ(user->levelUpPending, 1);
    EXPECT_EQ(user->chips, chips + 70);
    EXPECT_EQ(user->nextAnnouncedLevel(), 6);
    EXPECT_EQ(user->payNextLevelUp(), 70);
    EXPECT_EQ(user->payNextLevelUp(), 0);  // none left: nothing more is paid
    user = restart();
    EXPECT_EQ(user->levelUpPending, 0);
    // Levels 5 and 6 pay 70 each; the third call added nothing.
    EXPECT_EQ(user->chips, chips + 140);
}

TEST_F(LevelTest, Level20IsAShortStep) {
    User* user = User::Instance();
    user->level = 19;
    user->levelProcess = 749;
    // 749 + 2 = 751 passes 750 and leaves 1; then 1 + 60 = 61 passes level 20's need of 60 and
    // leaves 1 again.
    user->addlevelProcess(2, "test");
    EXPECT_EQ(user->level, 20);
    EXPECT_EQ(user->levelProcess, 1);
    user->addlevelProcess(60, "test");
    EXPECT_EQ(user->level, 21);
    EXPECT_EQ(user->levelProcess, 1);
}

TEST_F(LevelTest, LevelUpReArmsTheRateRequestAndMovesTheFingerUpTo70) {
    User* user = User::Instance();
    store()->setBoolForKey("rateLater", true);
    user->level = 69;
    user->fingerIndex = 60;
    // 4505 points pay for three levels of 1500, from 69 to 72, but the finger's target stops at
    // 70.
    user->addlevelProcess(1500 * 3 + 5, "test");
    EXPECT_EQ(user->level, 72);
    EXPECT_EQ(user->fingerTarget, 70);
    // The default is true, so false can only come from a stored value, not from a deleted key.
    EXPECT_FALSE(store()->getBoolForKey("rateLater", true));

    user->fingerTarget = 1;
    user->fingerIndex = 80;
    // With the 5 left over this makes 1506, enough for one level.
    user->addlevelProcess(1501, "test");
    EXPECT_EQ(user->level, 73);
    EXPECT_EQ(user->fingerTarget, 1);  // the finger already stands beyond
}

TEST_F(LevelTest, NoLevelUpLeavesTheRateRequestAlone) {
    User* user = User::Instance();
    store()->setBoolForKey("rateLater", true);
    // 5 points are far below the 60 needed, so no level-up happens and both the flag and the
    // target stay put.
    user->addlevelProcess(5, "test");
    EXPECT_TRUE(store()->getBoolForKey("rateLater", false));
    EXPECT_EQ(user->fingerTarget, 1);
}

}  // namespace
