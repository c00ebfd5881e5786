// The player's statistics: every chips and coins change counted by its cause as far as the
// balance moved, each paid round counted where the engine settles it (with what the odds table
// expects of its first bingo), and all of it saved under its own keys and read back after a
// restart from the same data folder.
#include <gtest/gtest.h>

#include <climits>

#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "engine/OddsTable.h"
#include "engine/RoundRunner.h"
#include "framework/platform/SettingsStore.h"
#include "profile/ReservedKeys.h"
#include "profile/User.h"
#include "support/FrameworkTest.h"
#include "support/TestChapters.h"

namespace {

class PlayerStatsTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        fwtest::addTestChapters();
    }
    void TearDown() override {
        GameDataManager::odds = OddsTable();
        FrameworkTest::TearDown();
    }
    static void restart() {
        GameDataManager::destroyInstance();
        User::destroyInstance();
        fw::SettingsStore::destroyInstance();
    }
};

TEST_F(PlayerStatsTest, CountsChipsAndCoinsByCauseAsFarAsTheBalanceMoved) {
    User& user = *User::Instance();
    user.addChips(500, "purchase");
    user.addChips(-120, "bet");
    user.addChips(-80, "bet");
    user.addCoins(-300, "time offer");
    user.addProps({{2, 1}}, "power-up pack");  // not a currency the statistics count
    user.addlevelProcess(10, "round award");
    user.coins = INT_MAX - 5;
    user.addCoins(100, "box");  // the balance stops at its top: only 5 came in
    const PlayerStats& stats = user.stats;
    EXPECT_EQ(stats.chips.at("purchase"), (PlayerStats::Flow{500, 0}));
    EXPECT_EQ(stats.chips.at("bet"), (PlayerStats::Flow{0, 200}));
    EXPECT_EQ(stats.coins.at("time offer"), (PlayerStats::Flow{0, 300}));
    EXPECT_EQ(stats.coins.at("box"), (PlayerStats::Flow{5, 0}));
    EXPECT_EQ(stats.chips.count("round award"), 0u);
    EXPECT_EQ(stats.chips.count("power-up pack"), 0u);
}

TEST_F(PlayerStatsTest, PaidRoundsAreCountedAndSurviveARestart) {
    ChapterData* chapter = GameDataManager::getInstance()->chapterList[0];
    RoundOdds expected{chapter->getSid(), 2, 3, 3000};
    expected.ballsToFirstBingo = 25.5;
    GameDataManager::odds = OddsTable({expected});
    RoundRunnerSettings settings;
    settings.payOut = true;
    RoundRunner runner(settings);
    int cards = 0, bingos = 0, firstBingoRounds = 0, firstBingoBalls = 0, chipsWon = 0;
    for (int round = 0; round < 4; ++round) {
        const int chipsBefore = User::Instance()->chips;
        User::Instance()->addChips(-10, "bet");
        const RoundReport report = runner.playRound(chapter, 2, round % 2 == 0 ? 3 : 1);
        cards += report.cards;
        bingos += report.bingos;
        if (report.ballsToFirstBingo >= 0) {
            ++firstBingoRounds;
            firstBingoBalls += report.ballsToFirstBingo;
        }
        chipsWon += User::Instance()->chips - chipsBefore + 10;
    }
    const PlayerStats played = User::Instance()->stats;
    EXPECT_EQ(played.rounds, 4);
    EXPECT_EQ(played.cards, cards);
    EXPECT_EQ(played.bingos, bingos);
    EXPECT_EQ(played.firstBingoRounds, firstBingoRounds);
    EXPECT_EQ(played.firstBingoBalls, firstBingoBalls);
    ASSERT_GT(firstBingoRounds, 0);
    // Only the three-card rounds have a row in the table.
    EXPECT_LE(played.expectedRounds, 2);
    EXPECT_DOUBLE_EQ(played.expectedBalls, 25.5 * played.expectedRounds);
    EXPECT_EQ(played.chips.at("bet").spent, 40);
    int counted = 0;
    for (const auto& [cause, flow] : played.chips)
        counted += flow.won;
    EXPECT_EQ(counted, chipsWon);

    restart();
    EXPECT_EQ(User::Instance()->stats, played);
    EXPECT_EQ(fw::SettingsStore::getInstance()->getIntegerForKey("statsRounds"), 4);
    EXPECT_EQ(fw::SettingsStore::getInstance()->getIntegerForKey("statsChipsSpent:bet"), 40);
    // The next save keeps what was read back.
    User::Instance()->saveUserData();
    restart();
    EXPECT_EQ(User::Instance()->stats, played);
}

TEST_F(PlayerStatsTest, TheStatisticsKeysAreTheProfilesOwn) {
    for (const char* key : {"statsRounds", "statsChipsWon:round award", "statsAnything"})
        EXPECT_TRUE(ReservedKeys::contains(key)) << key;
    EXPECT_FALSE(ReservedKeys::contains("chapter1Stats"));
}

}  // namespace
