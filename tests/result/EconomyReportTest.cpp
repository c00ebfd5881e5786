// The economy report: its means come from paid-out rounds, and new players stop at the first
// round they cannot pay.
#include <gtest/gtest.h>

#include "config/ChapterData.h"
#include "engine/EconomyReport.h"
#include "engine/GameDataManager.h"
#include "support/FrameworkTest.h"
#include "support/TestChapters.h"

namespace {

class EconomyReportTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        fwtest::addTestChapters();
        chapter = GameDataManager::getInstance()->chapterList[0];
        chapter->limitLevel = 1;
        chapter->gemAward = {0, 1, 2, 4};
        chapter->coinAward = {30, 60, 120, 300};
        chapter->blackoutbet = 4;
        chapter->jackpotbet = 99;
    }
    ChapterData* chapter = nullptr;
};

TEST_F(EconomyReportTest, AConfigurationsMeansComeFromItsPaidRounds) {
    EconomyReport report(20);
    const EconomyRow row = report.measure(*chapter, 2, 3);
    EXPECT_EQ(row.rounds, 20);
    EXPECT_EQ(row.cost, 60);
    EXPECT_GT(row.coins, 0);
    EXPECT_GT(row.experience, 20);  // every daub gives experience
    EXPECT_DOUBLE_EQ(row.returnRatio, row.chips / row.cost);
    EXPECT_LE(row.returnLow, row.returnRatio);
    EXPECT_GE(row.returnHigh, row.returnRatio);
    EXPECT_LT(row.returnLow, row.returnHigh);  // rounds differ
    double shares = 0;
    for (double share : row.bingoShare)
        shares += share;
    EXPECT_NEAR(shares, 1.0, 1e-9);
    EXPECT_EQ(GameDataManager::getInstance()->ballNum, 0);
}

// A won jackpot falls to 0 and grows only while the bet scene is open, so a player winning it
// often meets a small one: a jackpot of a million at the start is never paid.
TEST_F(EconomyReportTest, TheJackpotLivesFromRoundToRound) {
    chapter->jackpot = 1000000;
    chapter->jackpotbet = 5;
    EconomyReport report(20, {}, 10.0);
    const EconomyRow row = report.measure(*chapter, 5, 6);
    ASSERT_GT(row.jackpotAtWin, 0);  // six cards of a full round win it
    EXPECT_LE(row.jackpotAtWin, 20 * 10 * 3);
    EXPECT_LT(row.returnRatio, 2.0);
    EXPECT_LT(chapter->currentJackpot, 20 * 10 * 3 + 1);
}

TEST_F(EconomyReportTest, NewPlayersPlayOnlyTheRoundsTheirChipsPay) {
    EconomyReport report(10);
    chapter->bets = {60};
    const NewPlayerRun broke = report.newPlayers(*chapter, 1, 2, 3);
    EXPECT_EQ(broke.medianRounds, 0);
    chapter->bets = {10};
    const NewPlayerRun run = report.newPlayers(*chapter, 1, 2, 3);
    EXPECT_GE(run.rounds10, 5);  // 100 chips pay five rounds before anything is won
    EXPECT_GE(run.returnWithLevelUps, run.returnOfRounds);
    ASSERT_EQ(run.chipsAfterRounds.size(), 3u);
    for (const std::vector<int>& chips : run.chipsAfterRounds) {
        ASSERT_FALSE(chips.empty());
        // The player stopped when a round was unaffordable (or at the cap of a paying run).
        EXPECT_TRUE(chips.back() < 20 || chips.size() == EconomyReport::kMaxNewPlayerRounds);
    }
}

TEST_F(EconomyReportTest, TheTableHasARowPerBetLevelAndCardCount) {
    EconomyReport report(1);
    const std::string table = report.markdown({chapter});
    int rows = 0;
    for (size_t at = table.find("\n| 1 |"); at != std::string::npos;
         at = table.find("\n| 1 |", at + 1))
        ++rows;
    EXPECT_EQ(rows, 5 * EconomyReport::kMaxCards);
    EXPECT_NE(table.find("New players, chapter 1"), std::string::npos);
}

}  // namespace
