// Daubing: what a correct daub pays by cell kind, the bonus star and its timer, the saved bonus
// pot, and the taps that are refused or marked wrong.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "framework/platform/SettingsStore.h"
#include "profile/StringKit.h"

namespace {

using DaubTest = EngineTest;

// One row of the payout table: the cell kind as a plain number, turned into a `CellKind` by
// `cellKindOf`, then what a single daub must leave in the engine's win totals. `multiple` is 1
// when the payout is unchanged, and `extraSeconds` is how far the round's end moves.
struct Reward {
    int kind;
    int xp, puzzles, coins, chips, multiple, boxes, extraSeconds;
};

TEST_F(DaubTest, ACorrectDaubPaysItsKind) {
    // Kind -1 is the plain cell and sets the base of 1 xp. Kind 2 pays 20 xp in place of that 1,
    // while kind 4 keeps the 1 and adds 10 chips.
    const Reward rewards[] = {
        {-1, 1, 0, 0, 0, 1, 0, 0},  {0, 1, 1, 0, 0, 1, 0, 0},  {2, 20, 0, 0, 0, 1, 0, 0},
        {3, 1, 0, 300, 0, 1, 0, 0}, {4, 1, 0, 0, 10, 1, 0, 0}, {5, 1, 0, 0, 0, 2, 0, 0},
        {6, 1, 0, 0, 0, 1, 1, 0},   {7, 1, 0, 0, 0, 1, 0, 10}, {12, 1, 0, 0, 0, 1, 0, 0},
    };
    listenFor("addGameTime");
    for (const Reward& r : rewards) {
        startRound(1);
        cell(0, 0)->kind = cellKindOf(r.kind);
        callNumberOf(0, 0);
        // The end time and the pot are compared as differences, since the pot carries over from
        // row to row; the win totals are compared outright, so each row needs a fresh round.
        const int64_t endBefore = engine->gameEndTime;
        const int potBefore = chapter()->bonusPot;
        ASSERT_TRUE(engine->checkBall(0)) << "kind " << r.kind;
        EXPECT_EQ(engine->winXp, r.xp) << "kind " << r.kind;
        EXPECT_EQ(engine->winPuzzles, r.puzzles);
        EXPECT_EQ(engine->winCoins, r.coins);
        EXPECT_EQ(engine->winChips, r.chips);
        EXPECT_EQ(engine->payoutMultiple, r.multiple);
        EXPECT_EQ(engine->winBoxes, r.boxes);
        EXPECT_EQ(engine->gameEndTime - endBefore, r.extraSeconds);
        EXPECT_EQ(chapter()->bonusPot, potBefore + 50);
        EXPECT_TRUE(cell(0, 0)->isDaubed && cell(0, 0)->isRewarded);
        engine->clearData();
    }
    // Only the kind 7 row adds time, so one event is expected over all nine rounds.
    EXPECT_EQ(heard("addGameTime"), 1);
    // Nine daubs at 50 each raise the stored pot from 10000 to 10450, whatever the kind.
    EXPECT_EQ(fw::SettingsStore::getInstance()->getIntegerForKey("bonusAward1"), 10000 + 9 * 50);
}

TEST_F(DaubTest, TwoDoublePayoutsMultiplyByFour) {
    startRound(1);
    for (int position : {0, 1}) {
        cell(0, position)->kind = CellKind::kDoublePayout;
        engine->clickRightBall(cell(0, position));
    }
    EXPECT_EQ(engine->payoutMultiple, 4);
}

TEST_F(DaubTest, TheFirstStarStartsTheBonusTimerAndStarsStopAtFive) {
    startRound(1, 1, 3);
    // An end time of 0 means no timer is running, so the next star has to start one.
    chapter()->bonusEndTime = 0;
    cell(0, 0)->kind = CellKind::kStar;
    engine->clickRightBall(cell(0, 0));
    const int64_t now = StringKit::getcurrentTimeSceconds();
    EXPECT_EQ(chapter()->bonusStars, 4);
    EXPECT_EQ(chapter()->bonusEndTime, now + 3600);
    EXPECT_FALSE(chapter()->requestYet);
    // Moves the clock so that a restart would show, as now + 3610.
    advanceSeconds(10);
    // The first of these takes the stars from 4 to 5, the second meets the limit.
    for (int position : {1, 2}) {
        cell(0, position)->kind = CellKind::kStar;
        engine->clickRightBall(cell(0, position));
    }
    EXPECT_EQ(chapter()->bonusStars, 5);
    EXPECT_EQ(chapter()->bonusEndTime, now + 3600);  // a running timer is not restarted
    EXPECT_EQ(fw::SettingsStore::getInstance()->getIntegerForKey("bonusStar1"), 5);
}

TEST_F(DaubTest, AWrongTapIsMarkedAndPaysNothing) {
    startRound(1);
    callNumberOf(0, 0);
    const int chargeBefore = engine->chargeLevel;
    EXPECT_FALSE(engine->checkBall(1));
    EXPECT_TRUE(cell(0, 1)->isWrong);
    EXPECT_FALSE(cell(0, 1)->isDaubed);
    EXPECT_EQ(engine->winXp, 0);
    EXPECT_EQ(engine->chargeLevel, chargeBefore);
}

TEST_F(DaubTest, RefusedTapsChangeNothing) {
    startRound(1);
    callNumberOf(0, 0);
    EXPECT_FALSE(engine->checkBall(12));  // the free centre is daubed already
    EXPECT_FALSE(cell(0, 12)->isWrong);
    EXPECT_FALSE(engine->checkBall(25));  // no such cell in a one-card round
    EXPECT_FALSE(engine->checkBall(-1));
    // Cell 0 holds the called number, so from here only the pause, then `allCheckersDone`, can
    // refuse the tap.
    engine->pauseGame();
    EXPECT_FALSE(engine->checkBall(0));
    engine->resumeGame();
    engine->allCheckersDone = true;
    EXPECT_FALSE(engine->checkBall(0));
    EXPECT_FALSE(cell(0, 0)->isDaubed);
    EXPECT_EQ(engine->winXp, 0);
}

// A stored pot at the top of the range (an edited or old store) stays there.
TEST_F(DaubTest, APotAtTheTopOfTheRangeStopsThere) {
    // This is the largest 32-bit int: adding the usual 50 would overflow, so the pot must stay put
    // while the daub itself still succeeds.
    startRound(1);
    chapter()->bonusPot = 2147483647;
    callNumberOf(0, 0);
    ASSERT_TRUE(engine->checkBall(0));
    EXPECT_EQ(chapter()->bonusPot, 2147483647);
}

}  // namespace
