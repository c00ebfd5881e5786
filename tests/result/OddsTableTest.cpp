// The odds table: its rows come from the code player's paid rounds, its text reads back as it
// was written and refuses any malformed line, and the table the build made agrees with a fresh
// run of the round runner within the margin it states.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "config/ChapterData.h"
#include "config/XmlParser.h"
#include "engine/EconomyReport.h"
#include "engine/GameDataManager.h"
#include "engine/OddsTable.h"
#include "framework/base/Clock.h"
#include "framework/resources/FileUtils.h"
#include "support/BuiltAssets.h"
#include "support/FrameworkTest.h"
#include "support/TestChapters.h"

namespace {

RoundOdds sampleRow() {
    RoundOdds row{3, 5, 2, 3000};
    row.bingoRows = {0.91, 0.656, 0.376};
    row.jackpot = 0.168;
    row.boxPerCard = 0.19;
    row.ballsToFirstBingo = 34.338;
    row.margin = 0.0241;
    return row;
}

using OddsTableTextTest = ::testing::Test;

TEST_F(OddsTableTextTest, ReadsBackWhatItWrote) {
    const OddsTable written(
        {sampleRow(), RoundOdds{1, 1, 6, 3000, {1, 1, 1}, 0, 0, 0.232, 28.3, 0.02}});
    OddsTable read;
    ASSERT_TRUE(read.parse(written.format()));
    ASSERT_EQ(read.rows().size(), 2u);
    const RoundOdds* row = read.find(3, 5, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rounds, 3000);
    EXPECT_DOUBLE_EQ(row->bingoRows[1], 0.656);
    EXPECT_DOUBLE_EQ(row->jackpot, 0.168);
    EXPECT_NEAR(row->ballsToFirstBingo, 34.338, 1e-9);
    EXPECT_EQ(read.find(3, 5, 3), nullptr);
}

TEST_F(OddsTableTextTest, RefusesAnyMalformedText) {
    const std::string header = std::string(OddsTable::kHeader) + "\n";
    const std::string good = OddsTable({sampleRow()}).format();
    const std::string cases[] = {
        "",
        header,                                                   // no row
        "tidewick odds 0\n" + good.substr(header.size()),         // another version
        header + "3 5 2 3000 0.9 0.6 0.3 0 0.1 0.2 34\n",         // a column short
        header + "3 5 2 3000 0.9 0.6 0.3 0 0.1 0.2 34 0.02 7\n",  // a column more
        header + "3 5 2 3000 1.5 0.6 0.3 0 0.1 0.2 34 0.02\n",    // a share above 1
        header + "3 5 7 3000 0.9 0.6 0.3 0 0.1 0.2 34 0.02\n",    // seven cards
        header + "3 5 2 0 0.9 0.6 0.3 0 0.1 0.2 34 0.02\n",       // no rounds
        header + "3 5 2 3000 0.9 nan 0.3 0 0.1 0.2 34 0.02\n",    // not a number
        good + "3 five 2 3000 0.9 0.6 0.3 0 0.1 0.2 34 0.02\n",   // one bad line of many
    };
    for (const std::string& text : cases) {
        OddsTable table;
        EXPECT_FALSE(table.parse(text)) << text;
        EXPECT_TRUE(table.empty()) << text;
    }
}

// The table's rows are the report's: shares of the paid rounds, with a margin that covers them.
class OddsMeasureTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        fwtest::addTestChapters();
        chapter = GameDataManager::getInstance()->chapterList[0];
        chapter->blackoutbet = 3;
        chapter->jackpotbet = 99;
        chapter->jackpot = 0;
    }
    ChapterData* chapter = nullptr;
};

TEST_F(OddsMeasureTest, RowsAreSharesOfThePaidRounds) {
    EconomyReport report(40);
    const RoundOdds odds = report.measure(*chapter, 3, 2).odds;
    EXPECT_EQ(odds.chapter, chapter->getSid());
    EXPECT_EQ(odds.bet, 3);
    EXPECT_EQ(odds.cards, 2);
    EXPECT_EQ(odds.rounds, 40);
    // A card with three bingos has two and one: the rows never rise.
    EXPECT_GE(odds.bingoRows[0], odds.bingoRows[1]);
    EXPECT_GE(odds.bingoRows[1], odds.bingoRows[2]);
    EXPECT_GT(odds.bingoRows[0], 0);
    EXPECT_LE(odds.blackout, odds.bingoRows[2]);  // four bingos or more
    EXPECT_EQ(odds.jackpot, 0);                   // no jackpot in the chapter
    EXPECT_GT(odds.ballsToFirstBingo, 4);
    EXPECT_GT(odds.margin, 0);
    EXPECT_LE(odds.margin, OddsTable::margin(0.5, 40) + 1e-12);
    // Below the blackout bet no card pays the blackout row.
    EXPECT_EQ(report.measure(*chapter, 2, 2).odds.blackout, 0);
}

// The table the build made, against fresh rounds of the shipped chapters played from another
// clock and reaction seed: every share lies within the two runs' margins of each other.
class ShippedOddsTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        fwtest::useBuiltAssets();
        ASSERT_NE(XmlParser::createWithFile(TIDEWICK_SOURCE_DIR "/assets/config/chapter.xml"),
                  nullptr);
        const std::string text =
            fw::FileUtils::getInstance()->getStringFromFile(OddsTable::kFileName);
        ASSERT_TRUE(table.parse(text)) << "the build made " << OddsTable::kFileName;
    }
    ChapterData* chapter(int sid) const {
        return GameDataManager::getInstance()->chapterList[static_cast<size_t>(sid - 1)];
    }
    OddsTable table;
};

TEST_F(ShippedOddsTest, HasARowForEveryConfiguration) {
    std::vector<ChapterData*> chapters;
    for (auto& each : GameDataManager::getInstance()->chapterList)
        chapters.push_back(each.get());
    const std::vector<EconomyConfiguration> plan = EconomyReport::plan(chapters);
    EXPECT_EQ(table.rows().size(), plan.size());
    for (const EconomyConfiguration& c : plan)
        EXPECT_NE(table.find(c.chapter, c.bet, c.cards), nullptr)
            << c.chapter << " " << c.bet << " " << c.cards;
}

TEST_F(ShippedOddsTest, AgreesWithAFreshRunWithinItsMargin) {
    constexpr int kFreshRounds = 150;
    // A beginner's chapter with its helping draw, the blackout row, a jackpot level, and a
    // late chapter's full round of six cards.
    const EconomyConfiguration sample[] = {{1, 1, 2}, {1, 4, 3}, {3, 5, 1}, {12, 6, 6}};
    fw::Clock::useVirtual(1790000000LL * 1000000 + 123457);
    RoundRunnerSettings settings;
    settings.reactionSeed = 97;
    EconomyReport report(kFreshRounds, settings);
    for (const EconomyConfiguration& c : sample) {
        const RoundOdds* shipped = table.find(c.chapter, c.bet, c.cards);
        ASSERT_NE(shipped, nullptr);
        const RoundOdds fresh = report.measure(*chapter(c.chapter), c.bet, c.cards).odds;
        const double allowed = shipped->margin + fresh.margin + 1e-9;
        const std::pair<const char*, double> shares[] = {
            {"1 bingo", shipped->bingoRows[0] - fresh.bingoRows[0]},
            {"2 bingos", shipped->bingoRows[1] - fresh.bingoRows[1]},
            {"3 bingos", shipped->bingoRows[2] - fresh.bingoRows[2]},
            {"blackout", shipped->blackout - fresh.blackout},
            {"jackpot", shipped->jackpot - fresh.jackpot},
            {"box", shipped->boxPerCard - fresh.boxPerCard},
        };
        for (const auto& [name, difference] : shares)
            EXPECT_LE(std::abs(difference), allowed)
                << name << " of chapter " << c.chapter << ", bet " << c.bet << ", " << c.cards
                << " cards";
    }
}

}  // namespace
