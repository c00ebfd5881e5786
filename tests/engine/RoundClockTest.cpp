// The round clock (length by card count, pause and resume, time added while paused), the
// jackpot growth, the payout into the profile, and what clearing a round keeps.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "framework/platform/SettingsStore.h"
#include "profile/User.h"

namespace {

using RoundClockTest = EngineTest;

TEST_F(RoundClockTest, RoundLengthGrowsWithTheCards) {
    // One card gives 60 seconds and each further card 15 more, so three cards give 60 + 2 * 15 =
    // 90.
    const int expected[] = {60, 75, 90, 105, 120, 135};
    for (int cards = 1; cards <= 6; ++cards) {
        startRound(cards);
        // The virtual clock doesn't move between the start and this line, so the difference is
        // exactly the round length.
        EXPECT_EQ(engine->gameEndTime - now(), expected[cards - 1]) << cards << " cards";
        EXPECT_FALSE(engine->isPaused);
        EXPECT_TRUE(engine->currentBall);
        engine->clearData();
    }
}

TEST_F(RoundClockTest, NothingStartsWithoutBetAndChapter) {
    // The engine has neither chapter nor bet yet, so the call is ignored and the round stays
    // paused without a ball. A bet alone doesn't change that.
    engine->startPlayGame();
    EXPECT_TRUE(engine->isPaused);
    EXPECT_FALSE(engine->currentBall);
    engine->setBet(1);
    engine->startPlayGame();  // configured but not dealt
    EXPECT_TRUE(engine->isPaused);
}

TEST_F(RoundClockTest, PauseKeepsTheRemainderAndResumeRestoresIt) {
    startRound(1);
    advanceSeconds(20);
    engine->pauseGame();
    // gameEndTime has two meanings. While the round runs it is the second at which it ends, while
    // it is paused it is the number of seconds left, here 60 - 20 = 40.
    EXPECT_EQ(engine->gameEndTime, 40);
    engine->pauseGame();  // a second pause must not read the remainder as an end second
    EXPECT_EQ(engine->gameEndTime, 40);
    advanceSeconds(100);
    engine->gameEndTime += 10;  // time bought while paused
    engine->resumeGame();
    // The remainder becomes an end second again: 40 left plus the 10 added makes now + 50. The 100
    // seconds spent in the pause don't count.
    EXPECT_EQ(engine->gameEndTime, now() + 50);
    // A second resume must leave the end second alone, as adding the current time again would push
    // it far into the future.
    engine->resumeGame();
    EXPECT_EQ(engine->gameEndTime, now() + 50);
    EXPECT_EQ(engine->getRemainingSeconds(), 50);
}

TEST_F(RoundClockTest, PausingAfterTheEndLeavesNoNegativeRemainder) {
    startRound(1);
    // The round lasts 60 seconds, so this is 15 past its end. The remainder is cut to 0 instead of
    // -15, and a resumed round ends at once.
    advanceSeconds(75);
    EXPECT_EQ(engine->getRemainingSeconds(), 0);
    engine->pauseGame();
    EXPECT_EQ(engine->gameEndTime, 0);
    engine->resumeGame();
    EXPECT_EQ(engine->gameEndTime, now());
}

TEST_F(RoundClockTest, JackpotsGrowOncePerNewSecond) {
    std::vector<int> before;
    for (const auto& chapter : engine->chapterList)
        before.push_back(chapter->currentJackpot);
    ASSERT_EQ(before.size(), 12u);
    // No second has passed since the set-up, so this call lets nothing grow.
    engine->flushChaptersData(0);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(engine->chapterList[i]->currentJackpot, before[i]);
    advanceSeconds(1);
    engine->flushChaptersData(0);
    // The second call falls in the same second and adds nothing, which keeps the growth at a
    // single step of 2 or 3.
    engine->flushChaptersData(0);
    for (size_t i = 0; i < before.size(); ++i) {
        const int growth = engine->chapterList[i]->currentJackpot - before[i];
        EXPECT_TRUE(growth == 2 || growth == 3) << growth;
        EXPECT_EQ(
            fw::SettingsStore::getInstance()->getIntegerForKey("jackpot" + std::to_string(i + 1)),
            engine->chapterList[i]->currentJackpot);
    }
    EXPECT_EQ(engine->lastJackpotTime, now());
}

// A stored jackpot at the top of the range (an edited or old store) stays there.
TEST_F(RoundClockTest, AJackpotAtTheTopOfTheRangeStopsThere) {
    // The largest value of a 32-bit int. Adding even 2 would overflow, which is undefined for
    // signed numbers, so the growth has to stop before the sum is made.
    engine->chapterList[0]->currentJackpot = 2147483647;
    advanceSeconds(1);
    engine->flushChaptersData(0);
    EXPECT_EQ(engine->chapterList[0]->currentJackpot, 2147483647);
}

TEST_F(RoundClockTest, WorkingChaptersLoadTheirSavedProgress) {
    // The list counts from 0 and the chapters from 1, so index 2 holds chapter 3.
    EXPECT_EQ(engine->chapterList[2]->getSid(), 3);
    EXPECT_EQ(engine->chapterList[2]->currentJackpot, 30000);
    EXPECT_EQ(engine->chapterList[2]->bonusPot, 10000);
    EXPECT_EQ(engine->serverTime, -1);
    EXPECT_EQ(GameDataManager::getHeadIconName(7), "headIcon_7.png");
    EXPECT_EQ(GameDataManager::headIconNum, 20);
    EXPECT_STREQ(GameDataManager::propShadow[12], "bingo_shadow.png");
}

TEST_F(RoundClockTest, FillUserDataPaysTheTalliesAndClearDataEndsTheRound) {
    startRound(3, 2);
    engine->winChips = 30;
    engine->winCoins = 600;
    engine->winXp = 61;
    User* user = User::Instance();
    // Read before the payout, because the profile may start with a balance and the tallies are
    // added to it.
    const int chips = user->chips, coins = user->coins;
    engine->fillUserData();
    EXPECT_EQ(user->chips, chips + 30);
    EXPECT_EQ(user->coins, coins + 600);
    EXPECT_EQ(user->level, 2);
    // The 61 experience points lift the user to level 2, and the one left over counts towards the
    // next level.
    EXPECT_EQ(user->levelProcess, 1);
    engine->serverTime = 1234;
    engine->currentPage = 2;
    advanceSeconds(5);
    engine->pauseGame();
    // Three cards give 90 seconds and five have passed, so the paused remainder is 85.
    const int64_t remainder = engine->gameEndTime;
    engine->clearData();
    EXPECT_EQ(engine->ballNum, 0);
    EXPECT_EQ(engine->bet, 0);
    EXPECT_FALSE(engine->currentBall);
    EXPECT_TRUE(engine->calledBalls.empty());
    EXPECT_FALSE(engine->checkerBalls[0]);
    EXPECT_EQ(engine->winChips + engine->winCoins + engine->winXp, 0);
    EXPECT_EQ(engine->payoutMultiple, 1);
    EXPECT_EQ(engine->currentProp, -1);
    EXPECT_TRUE(engine->isPaused);
    // From here on the values that outlive a round: the server time, the shown page, the clock
    // value and the chosen chapter. Everything checked above belongs to the round and is reset.
    EXPECT_EQ(engine->serverTime, 1234);
    EXPECT_EQ(engine->currentPage, 2);
    EXPECT_EQ(engine->gameEndTime, remainder);
    EXPECT_EQ(engine->chapterData.get(), chapter());
}

}  // namespace
