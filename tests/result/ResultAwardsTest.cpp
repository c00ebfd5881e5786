// The payout rules of a finished round: one table of card awards over bingo counts, bet levels
// and the blackout and jackpot levels; the jackpot paid from one value; the multiple; the bingo
// total; box prizes; the puzzle piece rule; and the settlement that survives a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "engine/ResultAwards.h"
#include "framework/platform/SettingsStore.h"
#include "profile/User.h"
#include "support/FrameworkTest.h"
#include "support/LogCapture.h"
#include "support/TestChapters.h"

namespace {

class ResultAwardsTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        fwtest::addTestChapters();
        engine = GameDataManager::getInstance();
        chapter = engine->chapterList[0];
        chapter->bets = {10, 20, 50, 100, 200};
        chapter->gemAward = {0, 1, 2, 4};
        chapter->coinAward = {30, 60, 120, 300};
        chapter->blackoutbet = 4;
        chapter->jackpotbet = 5;
        chapter->puzzlepieces = 4;
        chapter->puzzleAward = 200;
    }

    // A finished round of `bingos.size()` cards at `bet`, tallies as the play scene leaves them.
    void finishRound(int bet, std::initializer_list<int> bingos) {
        engine->chapterData = chapter;
        engine->bet = bet;
        engine->ballNum = static_cast<int>(bingos.size()) * GameDataManager::kCellsPerCard;
        int card = 0;
        for (int n : bingos)
            engine->checkerBingos[card++] = n;
    }

    GameDataManager* engine = nullptr;
    ChapterData* chapter = nullptr;
};

struct CardCase {
    int blackoutbet;
    int jackpotbet;
    int bet;
    int bingos;
    int chips;
    int coins;
    bool jackpot;
};

// bets 10, 20, 50, 100, 200; gemAward 0, 1, 2, 4; coinAward 30, 60, 120, 300; jackpot 5000.
constexpr CardCase kCardCases[] = {
    {4, 5, 1, 0, 0, 0, false},         // no bingo pays nothing
    {4, 5, 1, 1, 0, 300, false},       // row 1: coins only
    {4, 5, 1, 2, 10, 600, false},      // row 2
    {4, 5, 1, 3, 20, 1200, false},     // row 3
    {4, 5, 3, 4, 100, 6000, false},    // below the blackout bet: 4+ bingos stay on row 3
    {4, 5, 3, 9, 100, 6000, false},    //
    {4, 5, 4, 3, 200, 12000, false},   // at the blackout bet with 3 bingos: row 3
    {4, 5, 4, 4, 400, 30000, false},   // at the blackout bet with 4: the blackout row
    {4, 5, 4, 6, 400, 30000, false},   //
    {4, 5, 5, 3, 400, 24000, false},   // at the jackpot bet with 3: row 3
    {4, 5, 5, 4, 5000, 0, true},       // at the jackpot bet with 4: the jackpot
    {3, 4, 5, 4, 5000, 0, true},       // above the jackpot bet
    {3, 4, 3, 4, 100, 6000, false},    // blackout row 3 below the jackpot bet
    {4, 3, 1, 3, 5000, 0, true},       // the award row equals the jackpot bet
    {4, 3, 2, 5, 5000, 0, true},       // below the blackout bet: row 3, the jackpot's row
    {4, 3, 1, 2, 10, 600, false},      //
    {4, 3, 4, 4, 5000, 0, true},       // 4 bingos above the jackpot bet
    {4, 99, 4, 4, 400, 30000, false},  // no jackpot: a blackout pays its row
};

TEST_F(ResultAwardsTest, PaysEachCardByItsBingosAndTheBetLevel) {
    for (const CardCase& c : kCardCases) {
        chapter->blackoutbet = c.blackoutbet;
        chapter->jackpotbet = c.jackpotbet;
        const auto payout = ResultAwards::payCard(*chapter, c.bet, c.bingos, 5000);
        SCOPED_TRACE(testing::Message()
                     << "blackout " << c.blackoutbet << " jackpot " << c.jackpotbet << " bet "
                     << c.bet << " bingos " << c.bingos);
        EXPECT_EQ(payout.chips, c.chips);
        EXPECT_EQ(payout.coins, c.coins);
        EXPECT_EQ(payout.jackpot, c.jackpot);
    }
}

TEST_F(ResultAwardsTest, ALevelOrRowOutsideTheChapterPaysNothingAndIsReported) {
    fwtest::LogCapture log;
    EXPECT_EQ(ResultAwards::payCard(*chapter, 0, 2, 5000).coins, 0);
    EXPECT_EQ(ResultAwards::payCard(*chapter, 6, 2, 5000).coins, 0);
    chapter->blackoutbet = 5;
    chapter->jackpotbet = 99;
    EXPECT_EQ(ResultAwards::payCard(*chapter, 5, 4, 5000).chips, 0);  // no fifth row
    EXPECT_EQ(log.warnings().size(), 3u);
}

TEST_F(ResultAwardsTest, TwoJackpotCardsArePaidFromOneValueWhichIsThenSavedAsZero) {
    chapter->currentJackpot = 7000;
    finishRound(5, {4, 5, 2});
    EXPECT_EQ(ResultAwards::computePayout(*engine), 11);
    EXPECT_EQ(engine->winChips, 2 * 7000 + 200 * 1);
    EXPECT_EQ(engine->winCoins, 200 * 60);
    EXPECT_EQ(chapter->currentJackpot, 0);
    EXPECT_EQ(fw::SettingsStore::getInstance()->getIntegerForKey(chapter->jackpotkey, -1), 0);
}

// A jackpot at the top of the range, paid on two cards and doubled, stops at the top.
TEST_F(ResultAwardsTest, PayoutsBeyondTheRangeStopAtItsTop) {
    chapter->currentJackpot = 2147483647;
    finishRound(5, {4, 5});
    engine->payoutMultiple = 2;
    ResultAwards::computePayout(*engine);
    EXPECT_EQ(engine->winChips, 2147483647);
}

TEST_F(ResultAwardsTest, TheMultipleScalesChipsCoinsAndExperienceButNotBoxesOrPieces) {
    for (int multiple : {1, 2, 4}) {
        chapter->currentJackpot = 1000;
        finishRound(5, {4, 2});
        engine->winChips = 10;  // a chips cell
        engine->winCoins = 0;
        engine->winXp = 30;
        engine->winBoxes = 2;
        engine->winPuzzles = 3;
        engine->bingoCount = 0;
        engine->payoutMultiple = multiple;
        ResultAwards::computePayout(*engine);
        EXPECT_EQ(engine->winChips, multiple * (10 + 1000 + 200)) << multiple;
        EXPECT_EQ(engine->winCoins, multiple * 200 * 60) << multiple;
        EXPECT_EQ(engine->winXp, multiple * 30) << multiple;
        EXPECT_EQ(engine->winBoxes, 2);
        EXPECT_EQ(engine->winPuzzles, 3);
        EXPECT_EQ(engine->bingoCount, 6);
    }
}

TEST_F(ResultAwardsTest, ABoxPaysEitherCoinsOrChipsInTheirRanges) {
    srand48(5);
    int coinBoxes = 0;
    for (int i = 0; i < 10000; ++i) {
        const auto prize = ResultAwards::drawBoxPrize();
        ASSERT_NE(prize.chips == 0, prize.coins == 0);
        if (prize.coins != 0) {
            ASSERT_GE(prize.coins, 800);
            ASSERT_LE(prize.coins, 1800);
            ++coinBoxes;
        } else {
            ASSERT_GE(prize.chips, 5);
            ASSERT_LE(prize.chips, 10);
        }
    }
    EXPECT_NEAR(coinBoxes, 7001, 150);
}

TEST_F(ResultAwardsTest, APieceThatCompletesThePuzzlePaysOnceAndLaterPiecesNothing) {
    User* user = User::Instance();
    chapter->puzzleCount = 2;
    chapter->foundPieces = {0, 3};
    const int chipsBefore = user->chips;
    ResultAwards::applyPuzzlePiece(*chapter);
    EXPECT_EQ(user->chips, chipsBefore);
    EXPECT_FALSE(chapter->puzzleAwardYet);
    ResultAwards::applyPuzzlePiece(*chapter);
    EXPECT_EQ(user->chips, chipsBefore + 200);
    EXPECT_TRUE(chapter->puzzleAwardYet);
    ResultAwards::applyPuzzlePiece(*chapter);
    EXPECT_EQ(chapter->puzzleCount, 5);
    EXPECT_EQ(user->chips, chipsBefore + 200);
    std::vector<int> found = chapter->foundPieces;
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<int>{0, 1, 2, 3}));
}

// Leaving the result screen early pays the boxes and pieces left; the chapter is saved with
// them, so a restart (a new engine reading the store) shows the pieces.
TEST_F(ResultAwardsTest, TheSettlementPaysWhatIsLeftAndSurvivesARestart) {
    User* user = User::Instance();
    finishRound(2, {0, 0});
    engine->winBoxes = 3;
    engine->winPuzzles = 2;
    const int chipsBefore = user->chips, coinsBefore = user->coins;
    ResultAwards::settleRemaining(*engine);
    EXPECT_EQ(engine->winBoxes, 0);
    EXPECT_EQ(engine->winPuzzles, 0);
    EXPECT_GT(user->chips + user->coins, chipsBefore + coinsBefore);
    const std::vector<int> found = chapter->foundPieces;
    ASSERT_EQ(found.size(), 2u);

    GameDataManager::destroyInstance();
    ChapterData* reloaded = GameDataManager::getInstance()->chapterList[0];
    EXPECT_EQ(reloaded->puzzleCount, 2);
    EXPECT_EQ(reloaded->foundPieces, found);
}

}  // namespace
