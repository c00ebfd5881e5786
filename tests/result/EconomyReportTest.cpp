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
    EXPECT_EQ(GameDataManager::getInstance()->ballNum, 0);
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
}

TEST_F(EconomyReportTest, TheTableHasARowPerBetLevelAndTheStartingChaptersCardCounts) {
    EconomyReport report(2);
    const std::string table = report.markdown({chapter});
    int rows = 0;
    for (size_t at = table.find("\n| 1 |"); at != std::string::npos;
         at = table.find("\n| 1 |", at + 1))
        ++rows;
    EXPECT_EQ(rows, 5 + 5);
    EXPECT_NE(table.find("New players, chapter 1"), std::string::npos);
}

}  // namespace
