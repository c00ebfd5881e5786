// The code player plays whole rounds on the virtual clock: a round lasts as long as its clock
// allows, every claim it makes succeeds, and the engine is left cleared for the next round.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "config/XmlParser.h"
#include "engine/RoundRunner.h"
#include "framework/platform/SettingsStore.h"
#include "profile/StringKit.h"
#include "profile/User.h"

namespace {

using RoundRunnerTest = EngineTest;

TEST_F(RoundRunnerTest, PlaysRoundsAgainstTheRoundClock) {
    RoundRunner runner;
    for (int cards = 1; cards <= 6; ++cards) {
        const int stockBefore = User::Instance()->getProp();
        const int64_t start = StringKit::getcurrentTimeSceconds();
        const RoundReport report = runner.playRound(chapter(), 2, cards);
        const int64_t played = StringKit::getcurrentTimeSceconds() - start;
        const int roundSeconds = GameDataManager::roundSeconds[cards - 1];
        EXPECT_EQ(report.cards, cards);
        // Bingos pause the clock for 2 s and time cells add 10 s each; balls take 1.25 to 1.75 s.
        const int64_t roundTime = played - 2 * (report.claims + report.bingoCells);
        if (!report.allCardsComplete) {
            EXPECT_GE(roundTime, roundSeconds) << cards << " cards";
        }
        EXPECT_LE(roundTime, roundSeconds + 10 * report.powerUpsUsed + 2) << cards << " cards";
        EXPECT_GE(report.ballsCalled, roundTime / 1.75 - 1) << cards << " cards";
        EXPECT_GE(report.bingos, report.claims);
        EXPECT_GT(report.claims, 0) << cards << " cards";
        EXPECT_GE(report.ballsToFirstBingo, 4);
        EXPECT_EQ(User::Instance()->getProp(), stockBefore - report.powerUpsUsed);
        EXPECT_EQ(engine->ballNum, 0);
        EXPECT_TRUE(engine->isPaused);
    }
}

// The shipped chapter file: the engine makes its twelve working chapters from it, and a round
// of every chapter at every bet level plays and saves under that chapter's own keys.
class ShippedChaptersTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ASSERT_NE(XmlParser::createWithFile(TIDEWICK_SOURCE_DIR "/assets/config/chapter.xml"),
                  nullptr);
    }
};

TEST_F(ShippedChaptersTest, EveryChapterPlaysAtEveryBetLevel) {
    GameDataManager* engine = GameDataManager::getInstance();
    ASSERT_EQ(engine->chapterList.size(), 12u);
    RoundRunner runner;
    for (size_t i = 0; i < engine->chapterList.size(); ++i) {
        ChapterData* chapter = engine->chapterList[i];
        EXPECT_EQ(chapter->getSid(), static_cast<int>(i) + 1);
        EXPECT_EQ(chapter->currentJackpot, chapter->jackpot);
        for (int bet = 1; bet <= static_cast<int>(chapter->bets.size()); ++bet) {
            const int potBefore = chapter->bonusPot;
            const RoundReport report = runner.playRound(chapter, bet, 1 + bet % 6);
            EXPECT_GT(report.ballsCalled, 0);
            EXPECT_GT(chapter->bonusPot, potBefore);
            EXPECT_EQ(fw::SettingsStore::getInstance()->getIntegerForKey(chapter->bonusawardkey),
                      chapter->bonusPot);
        }
    }
}

}  // namespace
