// The economy report on worker processes: the same figures whatever the number of workers, the
// JSON report's shape, and the progress bar's line.
#include "desktop/EconomyWorkers.h"

#include <gtest/gtest.h>

#include <cstring>

#include "config/ChapterData.h"
#include "desktop/EconomyJson.h"
#include "desktop/ProgressBar.h"
#include "support/FrameworkTest.h"
#include "support/TempDirectory.h"
#include "support/TestChapters.h"

namespace {

using tidewick::host::EconomyJson;
using tidewick::host::EconomyWorkers;
using tidewick::host::ProgressBar;

// Every test measures the same small plan against a chapter record with fixed awards, so runs
// differ only in the number of workers.
class EconomyWorkersTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        fwtest::addTestChapters();
        // The record is changed in place, so this has to follow addTestChapters and come before
        // any run.
        ChapterData* record = fwtest::testChapterRecord(1);
        record->limitLevel = 1;
        record->gemAward = {0, 1, 2, 4};
        record->coinAward = {30, 60, 120, 300};
        record->blackoutbet = 4;
        record->jackpotbet = 5;
    }

    // Plays 10 rounds for each configuration and simulates one new player. When a list is given,
    // each progress report is added to it as a share of the total.
    EconomyWorkers measured(int workers, std::vector<double>* progress = nullptr) {
        EconomyWorkers pool(scratch.path(), 10, workers);
        const auto note = [&](double done, double total) {
            if (progress != nullptr) progress->push_back(done / total);
        };
        EXPECT_TRUE(pool.run(plan, 1, note));
        return pool;
    }

    fwtest::TempDirectory scratch;
    // Each entry is chapter, bet and cards. The card counts are out of order on purpose of no
    // sorting: rows must come back in plan order, whichever worker finishes first.
    const std::vector<EconomyConfiguration> plan = {{1, 1, 2}, {1, 5, 6}, {1, 3, 1}, {1, 4, 3}};
};

TEST_F(EconomyWorkersTest, FiguresAreTheSameWhateverTheNumberOfWorkers) {
    std::vector<double> progress;
    const EconomyWorkers one = measured(1);
    const EconomyWorkers three = measured(3, &progress);
    // Guards the indexing in the loop.
    ASSERT_EQ(one.rows().size(), plan.size());
    for (size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(three.rows()[i].chapter, plan[i].chapter);
        EXPECT_EQ(three.rows()[i].cards, plan[i].cards);
        EXPECT_EQ(three.rows()[i].rounds, 10);
        // Compares the bytes, not rounded values, so sums must not depend on how the jobs were
        // shared out.
        EXPECT_EQ(std::memcmp(&one.rows()[i], &three.rows()[i], sizeof(EconomyRow)), 0) << i;
    }
    EXPECT_EQ(one.newPlayers().chipsAfterRounds, three.newPlayers().chipsAfterRounds);
    EXPECT_EQ(one.newPlayers().players, 1);
    // Four configurations and the new players make five reports, the last being 5 / 5.
    ASSERT_EQ(progress.size(), plan.size() + 1);  // the new players' run is a job too
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
}

TEST_F(EconomyWorkersTest, TheJsonReportHasEveryFigure) {
    const EconomyWorkers pool = measured(2);
    const std::string json = EconomyJson::write(pool.rows(), pool.newPlayers());
    // The cost of 20 in the first row is bet 1 times 2 cards times 10 rounds.
    for (const char* key :
         {"\"configurations\": [{\"chapter\": 1, \"bet\": 1, \"cards\": 2,", "\"rounds\": 10,",
          "\"cost\": 20,", "\"chips\": ", "\"coins\": ", "\"experience\": ", "\"boxes\": ",
          "\"pieces\": ", "\"return\": ", "\"return_low\": ", "\"return_high\": ", "\"bingos\": [",
          "\"new_players\": {\"players\": 1,",
          "\"median_rounds\": ", "\"mean_rounds\": ", "\"sample\": [["})
        EXPECT_NE(json.find(key), std::string::npos) << key;
    EXPECT_EQ(json.back(), '\n');
    // The brackets close the last sample pair, the sample list, the new players and the report, in
    // that order.
    EXPECT_EQ(json.substr(json.size() - 5), "]]}}\n");
}

TEST(ProgressBarTest, TheLineShowsTheShareDoneAndTheTimeLeft) {
    // Half of ten cells is five marks, and 64 seconds split into 1 minute and a padded 04.
    EXPECT_EQ(ProgressBar::line(0.5, 64, 10), "[#####     ] 50 %  1 min 04 s left");
    // A share above 1 is capped, so neither the bar nor the percentage overruns.
    EXPECT_EQ(ProgressBar::line(1.2, 0, 4), "[####] 100 %  0 s left");
    // 9.6 seconds are rounded to 10, not cut to 9.
    EXPECT_EQ(ProgressBar::line(0, 9.6, 2), "[  ] 0 %  10 s left");
}

}  // namespace
