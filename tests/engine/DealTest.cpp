// Dealing: sound cards for every card count, bonus counts by bet level and puzzle state, the
// star of a chapter without stars, and reproducible deals on the virtual clock.
#include <gtest/gtest.h>

#include <vector>

#include "EngineTest.h"

namespace {

using DealTest = EngineTest;

// Makes 120 deals, twenty for each card count. The clock moves 0.37 s before each one, because two
// deals at the same microsecond come out identical and the repeat would then check nothing new.
// The bet stays at the default 1, so no card may hold a puzzle cell.
TEST_F(DealTest, EveryCardCountDealsSoundCards) {
    for (int cards = 1; cards <= 6; ++cards) {
        for (int repeat = 0; repeat < 20; ++repeat) {
            advanceSeconds(0.37);
            deal(cards);
            ASSERT_EQ(engine->ballNum, cards * 25);
            ASSERT_EQ(dealFault(0), "") << cards << " cards, deal " << repeat;
        }
    }
}

TEST_F(DealTest, CardCountOutOfRangeDealsNothing) {
    // One count on each side of the range 1 to 6, and a negative one. None is pulled to the
    // nearest legal count: ballNum stays 0 and the first slot stays empty.
    for (int cards : {0, 7, -1}) {
        engine->setBallNum(cards);
        EXPECT_EQ(engine->ballNum, 0);
        EXPECT_FALSE(engine->checkerBalls[0]);
    }
}

struct PuzzleCase {
    int bet;
    int piecesFound;  // of the chapter's four
    int expectedPerCard;
};

TEST_F(DealTest, PuzzleCellsFollowTheBetUnlessThePuzzleIsComplete) {
    // Bets 1, 2 and 3 give 0, 1 and 2 puzzle cells per card, and bet 5 gives no more than bet 3.
    // Once four or more pieces are found, the bet no longer matters and the count is 0.
    const PuzzleCase cases[] = {{1, 0, 0}, {2, 0, 1}, {3, 0, 2}, {5, 3, 2}, {3, 4, 0}, {2, 5, 0}};
    for (const PuzzleCase& c : cases) {
        chapter()->puzzleCount = c.piecesFound;
        advanceSeconds(1.1);
        deal(3, c.bet);
        EXPECT_EQ(dealFault(c.expectedPerCard), "")
            << "bet " << c.bet << ", found " << c.piecesFound;
    }
}

std::vector<int> dealtCells(const GameDataManager& engine) {
    std::vector<int> cells;
    for (int i = 0; i < engine.ballNum; ++i) {
        // Packs number and kind into one integer, so number 37 with kind id 3 becomes 3703.
        // Comparing two vectors then compares numbers, bonuses and their places together.
        cells.push_back(engine.checkerBalls[i]->number * 100 + idOf(engine.checkerBalls[i]->kind));
    }
    return cells;
}

TEST_F(DealTest, TheClockMicrosecondDecidesTheDeal) {
    deal(2);
    const std::vector<int> first = dealtCells(*engine);
    deal(2);
    EXPECT_EQ(dealtCells(*engine), first);
    // One microsecond, the smallest step advanceSeconds can make, is enough to change the deal.
    advanceSeconds(0.000001);
    deal(2);
    EXPECT_NE(dealtCells(*engine), first);
}

TEST_F(DealTest, ChapterWithoutStarsGetsOneOnTheFirstCard) {
    for (int repeat = 0; repeat < 30; ++repeat) {
        advanceSeconds(0.61);
        deal(6, 1, 0);
        ASSERT_EQ(countKind(0, 1), 1);
        for (int card = 1; card < 6; ++card)
            ASSERT_EQ(countKind(card, 1), 0);
        ASSERT_NE(engine->pendingStarBall, nullptr);
        EXPECT_EQ(engine->pendingStarBall->kind, CellKind::kStar);
        EXPECT_TRUE(engine->noBonusStar);
    }
}

TEST_F(DealTest, FiveStarsNeverDealAStar) {
    for (int repeat = 0; repeat < 30; ++repeat) {
        advanceSeconds(0.61);
        deal(6, 1, 5);
        for (int card = 0; card < 6; ++card)
            ASSERT_EQ(countKind(card, 1), 0);
        EXPECT_EQ(engine->pendingStarBall, nullptr);
        EXPECT_FALSE(engine->noBonusStar);
    }
}

TEST_F(DealTest, StarlessChapterCallsTheStarAsTheFifthBall) {
    for (int repeat = 0; repeat < 10; ++repeat) {
        advanceSeconds(2.3);
        deal(1, 1, 0);
        // Holding a reference keeps the star readable after the fifth call sets pendingStarBall to
        // null.
        const fw::RefPtr<BingoBall> star = engine->pendingStarBall;
        for (int call = 0; call < 4; ++call) {
            advanceSeconds(1.5);
            engine->createBall();
        }
        advanceSeconds(1.5);
        BingoBall* fifth = engine->createBall();
        EXPECT_TRUE(fifth->sameNumberAs(*star));
        EXPECT_EQ(engine->pendingStarBall, nullptr);
        engine->clearData();
    }
}

TEST_F(DealTest, ANewDealForgetsThePendingStarOfTheOldOne) {
    deal(1, 1, 0);
    ASSERT_NE(engine->pendingStarBall, nullptr);
    deal(1, 1, 2);
    EXPECT_EQ(engine->pendingStarBall, nullptr);
    // Ten calls run past the fifth ball, where a star left over from the first deal would have
    // been called.
    for (int call = 0; call < 10; ++call)
        engine->createBall();
}

}  // namespace
