// Holds on the round clock: it runs only while no hold is taken, a hold is given back once, the
// one caller of pauseGame keeps its meaning, the bonus-over popup's hold stops taps but not the
// round time, and a round's end drops what is still held.
#include <gtest/gtest.h>

#include "EngineTest.h"

namespace {

using ClockHoldTest = EngineTest;

TEST_F(ClockHoldTest, TheClockStaysStoppedUntilTheLastHoldIsGivenBack) {
    startRound(1);
    advanceSeconds(10);
    ClockHold celebration = engine->holdClock(HoldReason::kCelebration);
    ClockHold tip = engine->holdClock(HoldReason::kStarTip);
    EXPECT_TRUE(engine->isPaused);
    EXPECT_EQ(engine->gameEndTime, 50);
    EXPECT_TRUE(celebration.giveBack());
    advanceSeconds(30);
    EXPECT_TRUE(engine->isPaused);
    EXPECT_EQ(engine->getRemainingSeconds(), 50);
    EXPECT_FALSE(celebration.giveBack());  // given back already: the tip still holds the clock
    EXPECT_TRUE(engine->isPaused);
    EXPECT_TRUE(tip.giveBack());
    EXPECT_FALSE(engine->isPaused);
    EXPECT_EQ(engine->gameEndTime, now() + 50);
}

TEST_F(ClockHoldTest, PauseAndResumeAreOneHoldBesideTheOthers) {
    startRound(1);
    ClockHold prize = engine->holdClock(HoldReason::kStarPrize);
    engine->pauseGame();
    engine->pauseGame();
    engine->resumeGame();
    EXPECT_TRUE(engine->isPaused);  // the prize still holds it
    EXPECT_TRUE(engine->isHeldFor(HoldReason::kStarPrize));
    EXPECT_FALSE(engine->isHeldFor(HoldReason::kCaller));
    engine->pauseGame();
    prize.giveBack();
    EXPECT_TRUE(engine->isPaused);
    engine->resumeGame();
    EXPECT_FALSE(engine->isPaused);
}

TEST_F(ClockHoldTest, AHoldIsGivenBackWhenItsOwnerGoes) {
    startRound(1);
    {
        ClockHold tip = engine->holdClock(HoldReason::kStarTip);
        ClockHold moved = std::move(tip);
        EXPECT_FALSE(tip.isTaken());
        EXPECT_TRUE(moved.isTaken());
        EXPECT_TRUE(engine->isPaused);
    }
    EXPECT_FALSE(engine->isPaused);
}

TEST_F(ClockHoldTest, TheBonusOverHoldStopsTapsButTheRoundTimeRunsOn) {
    startRound(1);
    ClockHold bonusOver = engine->holdClock(HoldReason::kBonusOver);
    callNumberOf(0, 0);
    EXPECT_TRUE(engine->isPaused);
    EXPECT_FALSE(engine->checkBall(0));
    advanceSeconds(20);
    EXPECT_EQ(engine->getRemainingSeconds(), 40);
    // A second hold on top stops the time too, and giving it back lets it run from there.
    engine->pauseGame();
    advanceSeconds(5);
    EXPECT_EQ(engine->getRemainingSeconds(), 40);
    engine->resumeGame();
    bonusOver.giveBack();
    advanceSeconds(5);
    EXPECT_FALSE(engine->isPaused);
    EXPECT_EQ(engine->getRemainingSeconds(), 35);
}

TEST_F(ClockHoldTest, TheRoundsEndDropsItsHoldsAndNeverStartsTheClock) {
    startRound(1);
    ClockHold celebration = engine->holdClock(HoldReason::kCelebration);
    engine->finishRound();
    engine->finishRound();
    celebration.giveBack();
    EXPECT_TRUE(engine->isPaused);
    engine->continueRound();
    EXPECT_FALSE(engine->isPaused);
    ClockHold tip = engine->holdClock(HoldReason::kStarTip);
    engine->finishRound();
    engine->clearData();
    EXPECT_TRUE(engine->isPaused);
    EXPECT_FALSE(tip.giveBack());
    engine->continueRound();
    EXPECT_TRUE(engine->isPaused);
}

// A hold taken before the clock starts (a prize prompt during the count-down) keeps the new
// round's clock stopped at its full length.
TEST_F(ClockHoldTest, AHoldTakenBeforeTheStartKeepsTheFullRound) {
    deal(2);
    ClockHold prize = engine->holdClock(HoldReason::kStarPrize);
    engine->startPlayGame();
    EXPECT_TRUE(engine->isPaused);
    advanceSeconds(30);
    EXPECT_EQ(engine->getRemainingSeconds(), 75);
    prize.giveBack();
    EXPECT_EQ(engine->gameEndTime, now() + 75);
}

}  // namespace
