// The payout timeline: the phases' delays, the experience bar's sweep, the puzzle pieces and the
// completed puzzle; and the screenshots of a payout, a box opening and a puzzle piece.
#include <gtest/gtest.h>

#include <vector>

#include "ResultSceneTest.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/platform/SettingsStore.h"
#include "framework/scene/ProgressTimer.h"
#include "profile/User.h"
#include "widgets/TopBar.h"

namespace {

// Plays the result screen at 60 frames a second and checks when each payout phase begins, what it
// shows and when rewardsSettled turns true. A test prepares the round with finishRound, then sets
// the engine's winnings and the chapter's puzzle state, and only then calls showResult, which
// credits the profile at once while the animations catch up. From there the tests only step time,
// and the completed puzzle also waits for an event.
class ResultAnimationTest : public ResultSceneTest {
protected:
    // Steps frame by frame until `done` holds; answers the seconds that took (-1: not in `limit`).
    template <typename Condition>
    double secondsUntil(Condition done, double limit) {
        // The condition is tested before each step, so one that already holds answers 0. A limit
        // of 3 tests frames 0 to 180.
        for (int frame = 0; frame <= static_cast<int>(limit * 60); ++frame) {
            if (done()) return frame / 60.0;
            stepFrames(1);
        }
        return -1;
    }
};

constexpr double kFrame = 1.0 / 60;

TEST_F(ResultAnimationTest, ARoundWithNothingReachesThePiecePhaseAfterOnePointSevenSeconds) {
    finishRound(1, 1, {0, 0});
    showResult();
    EXPECT_NEAR(secondsUntil([this] { return layer->rewardsSettled; }, 3), 1.7, 1.5 * kFrame);
}

TEST_F(ResultAnimationTest, ThreeBoxesOpenSixSecondsApartAndThePiecesFollow) {
    finishRound(1, 1, {0});
    engine->winBoxes = 3;
    showResult();
    double at = 0;
    // The count drops as each box opens, at about 1.7, 7.7 and 13.7 s.
    for (int left : {2, 1, 0}) {
        const double took = secondsUntil([this, left] { return engine->winBoxes == left; }, 8);
        // A timeout answers -1, which would spoil the running sum.
        ASSERT_GE(took, 0) << left;
        at += took;
    }
    EXPECT_NEAR(at, 1.7 + 12.0, 2 * kFrame);
    at += secondsUntil([this] { return layer->rewardsSettled; }, 10);
    // The pieces' phase comes 7.5 s after the last box opens: 13.7 + 7.5 = 21.2 s.
    EXPECT_NEAR(at, 1.7 + 19.5, 3 * kFrame);
}

TEST_F(ResultAnimationTest, TwoLevelsSweepTheBarTwiceAndTheLevelChangesAtTheEnd) {
    User* user = User::Instance();
    const int firstLevel = user->getLevelUpInvale();
    // The experience needed is read for the current level, so the level is moved to 2 for the
    // second figure and then put back.
    user->level = 2;
    const int secondLevel = user->getLevelUpInvale();
    user->level = 1;
    finishRound(1, 1, {0});
    // Enough for both levels with 2 points over, which leaves the player at level 3.
    engine->winXp = firstLevel + secondLevel + 2;
    showResult();
    ASSERT_EQ(user->level, 3);
    fw::ProgressTimer* bar = layer->topBar->experienceBar();
    ASSERT_NE(bar, nullptr);
    stepSeconds(1.7);
    int sweeps = 0;
    float last = bar->getPercentage();
    for (int frame = 0; frame < 120; ++frame) {
        stepFrames(1);
        // The percentage falls only when the bar starts again from its low end, so each fall is
        // one level passed.
        if (bar->getPercentage() < last) ++sweeps;
        last = bar->getPercentage();
        // The last two of the 120 frames are left unchecked, as the label may change there through
        // rounding.
        if (frame < 118) {
            EXPECT_EQ(topBarText(31), "Lv.1") << frame;
        }
    }
    stepFrames(2);
    EXPECT_EQ(sweeps, 2);
    EXPECT_EQ(topBarText(31), "Lv.3");
    // The bar's visible part runs from 16 to 100: a level percent of 0 gives 16, 50 gives 58 and
    // 100 gives 100.
    EXPECT_EQ(static_cast<int>(bar->getPercentage()),
              static_cast<int>(user->getLevelPercent() * 0.84 + 16));
}

TEST_F(ResultAnimationTest, TheCompletedPuzzleIsPaidOnceWithTheCountOnePastTheTotal) {
    finishRound(1, 2, {0});
    chapter->puzzleCount = 3;
    chapter->foundPieces = {0, 1, 2};
    // Only one piece is still to be found, so the second one won has no place left.
    engine->winPuzzles = 2;
    User* user = User::Instance();
    const int chips = user->chips;
    showResult();
    stepSeconds(1.7 + 1.0 + 1.0 + 0.1);
    EXPECT_EQ(chapter->puzzleCount, 4);
    EXPECT_TRUE(chapter->puzzleAwardYet);
    EXPECT_FALSE(layer->puzzleBoard->getChildByTag(4)->isVisible());
    // The award waits for the completion prompt to close, which the event below stands for.
    EXPECT_EQ(user->chips, chips);
    // The completion prompt's closing.
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("updateChips");
    stepFrames(2);
    EXPECT_EQ(user->chips, chips + chapter->puzzleAward);
    // One past the four pieces marks the puzzle as paid; the panel still shows 4, while the store
    // keeps 5.
    EXPECT_EQ(chapter->puzzleCount, 5);
    EXPECT_TRUE(layer->rewardsSettled);
    EXPECT_EQ(panelText(96), "4");
    EXPECT_EQ(fw::SettingsStore::getInstance()->getIntegerForKey(chapter->puzzlepieceskey), 5);
    stepSeconds(3);
    EXPECT_EQ(user->chips, chips + chapter->puzzleAward);
}

TEST_F(ResultAnimationTest, PiecesOfAPuzzleAlreadyPaidAreNeitherCountedNorShown) {
    finishRound(1, 2, {0});
    chapter->puzzleCount = 5;
    chapter->puzzleAwardYet = true;
    chapter->foundPieces = {0, 1, 2, 3};
    engine->winPuzzles = 2;
    showResult();
    stepSeconds(1.7 + kFrame);
    EXPECT_TRUE(layer->rewardsSettled);
    stepSeconds(2);
    EXPECT_EQ(chapter->puzzleCount, 5);
}

// Pictures for the documentation (payout, box, piece, and the level-up prompt that ends the
// payout); also drawn, and kept in the test's folder, on every run.
TEST_F(ResultAnimationTest, PayoutBoxAndPuzzlePieceScreens) {
    drawFrames();
    finishRound(2, 2, {3, 2});
    chapter->puzzleCount = 2;
    chapter->foundPieces = {0, 3};
    engine->winXp = 64;
    engine->winChips = 10;
    engine->winBoxes = 1;
    engine->winPuzzles = 1;
    showResult();
    stepSeconds(2.6);
    shoot("result_payout");
    // Written as time since the start less the 2.6 s already stepped: the opening 1.7 s, 7.5 s of
    // payout phases, then 2.3 s into the box.
    stepSeconds(1.7 + 7.5 + 2.3 - 2.6);
    shoot("result_box");
    stepSeconds(6.5 - 2.3 + 1.05);  // the piece is laid; the level-up follows 0.1 s later
    shoot("result_piece");
    stepSeconds(1.0);
    shoot("result_level_up");
    EXPECT_EQ(chapter->puzzleCount, 3);
}

}  // namespace
