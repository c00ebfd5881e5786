// Bingo claims: the thirteen patterns and their marks, the recount that takes several patterns
// at once, bingo cells of the power-up, failed claims, and the end of the round over all cards.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "EngineTest.h"

namespace {

using PatternTest = EngineTest;

struct PatternCase {
    const char* name;
    std::array<int, 5> positions;
};

// Positions count row by row, five to a row. The corners need only four daubs: the free centre
// fills the fifth place of the array, and it is marked along with them. Patterns through 12
// likewise need four new daubs.
const PatternCase kPatterns[] = {
    {"row 0", {0, 1, 2, 3, 4}},
    {"row 1", {5, 6, 7, 8, 9}},
    {"row 2", {10, 11, 12, 13, 14}},
    {"row 3", {15, 16, 17, 18, 19}},
    {"row 4", {20, 21, 22, 23, 24}},
    {"column 0", {0, 5, 10, 15, 20}},
    {"column 1", {1, 6, 11, 16, 21}},
    {"column 2", {2, 7, 12, 17, 22}},
    {"column 3", {3, 8, 13, 18, 23}},
    {"column 4", {4, 9, 14, 19, 24}},
    {"main diagonal", {0, 6, 12, 18, 24}},
    {"anti-diagonal", {4, 8, 12, 16, 20}},
    {"corners", {0, 4, 20, 24, 12}},
};

TEST_F(PatternTest, EachPatternAloneIsOneBingoAndMarksOnlyItsCells) {
    for (const PatternCase& pattern : kPatterns) {
        // The pattern goes on card 1 while card 0 stays fresh, so code that reads the wrong 25
        // cells fails one of the two claims below.
        deal(2);
        for (int position : pattern.positions)
            cell(1, position)->isDaubed = true;
        EXPECT_FALSE(engine->checkAllPossible(0)) << pattern.name;
        ASSERT_TRUE(engine->checkAllPossible(1)) << pattern.name;
        EXPECT_EQ(engine->checkerBingos[1], 1) << pattern.name;
        for (int position = 0; position < 25; ++position) {
            const bool inPattern = std::find(pattern.positions.begin(), pattern.positions.end(),
                                             position) != pattern.positions.end();
            // Compares for equality over all 25 cells, so a missing mark and a mark too many both
            // fail.
            EXPECT_EQ(cell(1, position)->inBingo, inPattern) << pattern.name << " at " << position;
        }
        engine->clearData();
    }
}

TEST_F(PatternTest, SinglePatternTestsReadTheirOwnLine) {
    deal(2);
    // Completes row 1, column 3 (its cell 8 comes from the row), the corners and the main diagonal
    // 0, 6, 12, 18, 24. The anti-diagonal lacks 16. Positions named twice do no harm, as a daub
    // only sets a flag.
    markDaubed(1, {5, 6, 7, 8, 9, 3, 13, 18, 23, 0, 4, 20, 24, 6, 18});
    // The row and column tests take an index into all cells: 25 + 7 is card 1, position 7, hence
    // row 1, and 25 + 18 lies in column 3. The diagonal and corner tests take the card number.
    EXPECT_TRUE(engine->checkRowPossible(25 + 7));
    EXPECT_FALSE(engine->checkRowPossible(25 + 2));
    EXPECT_TRUE(engine->checkColumnPossible(25 + 18));
    EXPECT_FALSE(engine->checkColumnPossible(25 + 1));
    EXPECT_TRUE(engine->checkUpToDownDiagonalPossible(1));
    EXPECT_FALSE(engine->checkDownToUpDiagonalPossible(1));
    EXPECT_TRUE(engine->checkVertexPossible(1));
    EXPECT_FALSE(engine->checkVertexPossible(0));
    EXPECT_FALSE(cell(1, 16)->inBingo);            // a failed test marks nothing
    EXPECT_FALSE(engine->checkVertexPossible(2));  // no such card
    EXPECT_FALSE(engine->checkRowPossible(50));
}

TEST_F(PatternTest, AFreshCardFailsAClaim) {
    // Only the free centre is daubed, which completes nothing. Cards 1 and -1 don't exist in this
    // deal, and claims on them are refused as well.
    deal(1);
    EXPECT_FALSE(engine->checkAllPossible(0));
    EXPECT_EQ(engine->checkerBingos[0], 0);
    EXPECT_FALSE(engine->checkAllPossible(1));
    EXPECT_FALSE(engine->checkAllPossible(-1));
}

TEST_F(PatternTest, OneDaubCanCompleteTwoLinesAndOneClaimTakesBoth) {
    startRound(1);
    // Leaves only the corner 0 open in both row 0 and column 0, so the daub at 0 completes the two
    // lines together.
    markDaubed(0, {1, 2, 3, 4, 5, 10, 15, 20});
    callNumberOf(0, 0);
    ASSERT_TRUE(engine->checkBall(0));
    // Counting credits nothing. The claim compares this total with checkerBingos and stores it,
    // which is why one claim takes both lines and a second one finds nothing new.
    EXPECT_EQ(engine->countCompletePatterns(0), 2);
    ASSERT_TRUE(engine->checkAllPossible(0));
    EXPECT_EQ(engine->checkerBingos[0], 2);
    EXPECT_FALSE(engine->checkAllPossible(0));  // nothing new: the second claim fails
    EXPECT_EQ(engine->checkerBingos[0], 2);
}

TEST_F(PatternTest, ABingoCellCountsOnceAndLaterClaimsNeedANewPattern) {
    deal(1);
    cell(0, 7)->kind = CellKind::kBingo;
    cell(0, 7)->isDaubed = true;
    EXPECT_EQ(engine->countCompletePatterns(0), 1);
    engine->checkerBingos[0] = 1;  // the play scene credits it when the daub is shown
    EXPECT_FALSE(engine->checkAllPossible(0));
    // The claim failed, because the total of 1 was already credited, yet the bingo cell is marked
    // as part of a bingo.
    EXPECT_TRUE(cell(0, 7)->inBingo);
    // With the free centre this completes the corners, so the total rises to 2 and passes the
    // credited 1.
    markDaubed(0, {0, 4, 20, 24});
    ASSERT_TRUE(engine->checkAllPossible(0));
    EXPECT_EQ(engine->checkerBingos[0], 2);
}

TEST_F(PatternTest, ACountMayPassFourAndTheRoundEndsWhenEveryCardIsComplete) {
    deal(2);
    // No column, diagonal or corner pattern is complete, because each of them needs a cell of row
    // 4. The total is therefore exactly 4.
    markDaubed(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19});  // rows 0..3
    ASSERT_TRUE(engine->checkAllPossible(0));
    EXPECT_EQ(engine->checkerBingos[0], 4);
    EXPECT_FALSE(engine->allCheckersDone);
    markDaubed(1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14});
    ASSERT_TRUE(engine->checkAllPossible(1));
    EXPECT_EQ(engine->checkerBingos[1], 3);
    EXPECT_FALSE(engine->allCheckersDone);  // 4 and 3 bingos
    // A full card holds all thirteen patterns: five rows, five columns, two diagonals and the
    // corners. With 13 and 4 bingos both cards have reached four, which ends the round.
    markCardDaubed(1);
    ASSERT_TRUE(engine->checkAllPossible(1));
    EXPECT_EQ(engine->checkerBingos[1], 13);
    EXPECT_TRUE(engine->allCheckersDone);
}

}  // namespace
