// The odds popup and the statistics popup: the odds of a choice as the table gives them (or a
// clear "unavailable" line when the table cannot be read), the player's numbers and their bar
// chart, the statistics button of the settings panel, and both closing with their close button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "MapPopupsTest.h"
#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "engine/OddsTable.h"
#include "framework/resources/FileUtils.h"
#include "framework/scene/Scene.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Text.h"
#include "profile/User.h"
#include "scenes/map/OddsPopup.h"
#include "scenes/map/PlayerStatsPopup.h"
#include "scenes/map/SettingsPopup.h"

namespace fwtest {
namespace {

// Opens the odds and statistics popups on data the tests choose and compares the texts they show.
// Odds tests either write a table into the data directory, which is searched before the built one,
// or use the built table. Statistics tests fill the user's numbers before the popup opens, or
// leave them untouched. Panel texts are read by tag through textOf, which gives an empty string
// for a null node or one that is not a Text, so a missing label fails the comparison instead of
// crashing.
std::string textOf(const fw::Node* node) {
    const auto* text = dynamic_cast<const fw::ui::Text*>(node);
    return text != nullptr ? text->getString() : std::string();
}

class OddsAndStatsTest : public MapPopupsTest {
protected:
    // This is the game's own chapter, not a copy, so a test that sets its fields changes what the
    // popup reads.
    ChapterData& chapter() { return *GameDataManager::getInstance()->chapterList[0]; }

    // An odds table of the test's own, found before the built one.
    void shadowOddsTable(const std::string& text) {
        const std::filesystem::path folder = dataDirectory().path();
        std::filesystem::create_directories(folder / "config");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything looks for it. A second call overwrites the file, which lets one test go through
        // several tables.
        std::ofstream(folder / OddsTable::kFileName) << text;
        fw::FileUtils::getInstance()->addSearchPath(folder.string() + "/", true);
    }

    template <class Popup>
    Popup* topPopup() {
        // Only the last child of the scene is looked at, so a popup lying under another one gives
        // null.
        return dynamic_cast<Popup*>(scene()->getChildren().back());
    }

    std::string panelText(const LayoutPopup& popup, int tag) {
        return textOf(popup.getPanel()->getChildByTag(tag));
    }
};

TEST_F(OddsAndStatsTest, TheOddsShowTheTablesRowForTheChoice) {
    chapter().blackoutbet = 1;  // blackout open at bet 1; the jackpot never is
    chapter().jackpotbet = 99;
    // The key must match the choice opened below: this chapter, bet level 1, 2 cards. The 3000 is
    // the number of rounds quoted in the method line.
    RoundOdds row{chapter().getSid(), 1, 2, 3000};
    // The three values cover the rounding: 0.999 shows as "> 99 %" rather than 100 %, and 0.125 is
    // 12.5 %, shown as 13 %.
    row.bingoRows = {0.999, 0.5, 0.125};
    // A tenth of a percent must show as "< 1 %", not as 0 %.
    row.blackout = 0.001;
    row.boxPerCard = 0.2;
    row.ballsToFirstBingo = 30;
    // 2.41 points are shown as 2.5, so the text does not claim a narrower margin than the table
    // gives.
    row.margin = 0.0241;
    shadowOddsTable(OddsTable({row}).format());

    OddsPopup* popup = OddsPopup::open(chapter(), 1, 2);
    ASSERT_NE(popup, nullptr);
    stepSeconds(0.6);
    // Bet levels count from 1 and the bets array from 0, so level 1 is priced by bets[0].
    EXPECT_EQ(panelText(*popup, OddsPopup::kChoiceTag),
              "Chapter 1, " + std::to_string(chapter().bets[0]) + " chips a card, 2 cards");
    // In order: the three bingo rows, the blackout, the jackpot and the box per card. The jackpot
    // is a dash because it opens at bet 99 and the choice is bet 1.
    const char* figures[] = {"> 99 %", "50 %", "13 %", "< 1 %", "\u2014", "20 %"};
    for (int i = 0; i < OddsPopup::kFigures; ++i)
        EXPECT_EQ(popup->figureText(i), figures[i]) << "row " << i;
    EXPECT_EQ(panelText(*popup, OddsPopup::kMethodTag),
              "From 3,000 simulated rounds of this chapter, bet and card count, without "
              "power-ups; each figure within \u00b12.5 points.");
}

TEST_F(OddsAndStatsTest, TheShippedTableHasTheOddsOfEveryChoice) {
    // Samples the first chapter at bet level 1, with one card and with six.
    for (int cards : {1, 6}) {
        OddsPopup* popup = OddsPopup::open(chapter(), 1, cards);
        ASSERT_NE(popup, nullptr);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(panelText(*popup, OddsPopup::kMethodTag).rfind("From ", 0), 0u) << cards;
        EXPECT_NE(popup->figureText(0).find('%'), std::string::npos) << cards;
    }
}

TEST_F(OddsAndStatsTest, AnUnreadableTableOrAMissingRowShowsTheOddsUnavailable) {
    // A well-formed table whose only row is for chapter 9, so reading it succeeds and the lookup
    // for chapter 1 fails.
    const std::string otherChoice = OddsTable({RoundOdds{9, 1, 2, 3000}}).format();
    const std::pair<std::string, const char*> cases[] = {
        {"", "no odds table"},
        {"tidewick odds 1\n1 1 2 lots\n", "the odds table is broken"},
        {otherChoice, "has no row for chapter 1, bet level 1, 2 cards"},
    };
    for (const auto& [text, warning] : cases) {
        shadowOddsTable(text);
        OddsPopup* popup = OddsPopup::open(chapter(), 1, 2);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(panelText(*popup, OddsPopup::kMethodTag), OddsPopup::kUnavailable);
        for (int i = 0; i < OddsPopup::kFigures; ++i)
            EXPECT_EQ(popup->figureText(i), "\u2014");
        // Registers the warning, so that TearDown accepts it, and checks that this opening logged
        // it exactly once.
        EXPECT_EQ(expectWarnings(warning), 1) << warning;
        popup->removeFromParent();
    }
}

TEST_F(OddsAndStatsTest, ThePlayersNumbersAndTheLargestFlowsByCause) {
    PlayerStats& stats = User::Instance()->stats;
    stats.rounds = 12;
    stats.cards = 24;
    stats.bingos = 30;
    stats.firstBingoRounds = 10;
    stats.firstBingoBalls = 314;
    stats.expectedRounds = 10;
    stats.expectedBalls = 305;
    // Each cause holds the amount gained and then the amount spent, so the bet's {0, 1200} becomes
    // a bar of minus 1,200.
    stats.chips = {{"bet", {0, 1200}}, {"round award", {900, 0}}, {"level-up", {70, 0}}};
    stats.coins = {};

    SettingsPopup* settings = SettingsPopup::open();
    stepSeconds(0.6);
    fw::Node* button =
        settings->getChildByTag(SettingsPopup::kMenuTag)->getChildByTag(SettingsPopup::kStatsTag);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getName(), "stats");
    tapNode(button);
    stepSeconds(0.6);
    auto* popup = topPopup<PlayerStatsPopup>();
    ASSERT_NE(popup, nullptr) << "the statistics lie over the settings panel";
    EXPECT_EQ(panelText(*popup, PlayerStatsPopup::kRoundsTag), "12");
    // 30 bingos on 24 cards make 1.25.
    EXPECT_EQ(panelText(*popup, PlayerStatsPopup::kBingosPerCardTag), "1.25");
    // 314 balls over 10 rounds with a bingo make 31.4, and 305 over 10 expected rounds make 30.5.
    // The 12 rounds played do not enter into it.
    EXPECT_EQ(panelText(*popup, PlayerStatsPopup::kFirstBingoTag), "31.4  (expected 30.5)");

    // The bars in order of size, each with its cause and signed amount.
    fw::Node* chips = popup->getPanel()->getChildByTag(PlayerStatsPopup::kChipsChartTag);
    ASSERT_EQ(chips->getChildrenCount(), 3u);
    const std::pair<const char*, const char*> rows[] = {
        {"bet", "\u22121,200"}, {"round award", "+900"}, {"level-up", "+70"}};
    // Rows are tagged from 1 in order of size, ignoring the sign: 1200, 900, 70. The first child
    // of a row is the cause and the last is the amount.
    for (int i = 0; i < 3; ++i) {
        fw::Node* row = chips->getChildByTag(i + 1);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(textOf(row->getChildren().front()), rows[i].first);
        EXPECT_EQ(textOf(row->getChildren().back()), rows[i].second);
    }
    fw::Node* coins = popup->getPanel()->getChildByTag(PlayerStatsPopup::kCoinsChartTag);
    // With no coin flows the chart still has one child, the line saying so.
    ASSERT_EQ(coins->getChildrenCount(), 1u);
    EXPECT_EQ(textOf(coins->getChildren().front()), PlayerStatsPopup::kNothingYet);

    tapNode(popup->getButton(PlayerStatsPopup::kCloseTag));
    stepSeconds(0.6);
    EXPECT_EQ(topPopup<PlayerStatsPopup>(), nullptr) << "closed";
}

TEST_F(OddsAndStatsTest, AFreshPlayerHasNoFirstBingoYet) {
    PlayerStatsPopup* popup = PlayerStatsPopup::open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(panelText(*popup, PlayerStatsPopup::kRoundsTag), "0");
    // With no cards played the average must read 0.00 and not come from a division by zero.
    EXPECT_EQ(panelText(*popup, PlayerStatsPopup::kBingosPerCardTag), "0.00");
    EXPECT_EQ(panelText(*popup, PlayerStatsPopup::kFirstBingoTag), "\u2014");
}

}  // namespace
}  // namespace fwtest
