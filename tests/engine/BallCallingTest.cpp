// Calling balls: the 31-ball history and its repeats, the helping draw for beginners, and the
// next-ball rule that keeps a ball while it is open on a card that still takes daubs.
#include <gtest/gtest.h>

#include <set>

#include "EngineTest.h"
#include "profile/User.h"

namespace {

class BallCallingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        User::Instance()->level = 6;  // no helping draws: every ball is a free draw
    }
};

TEST_F(BallCallingTest, HistoryKeepsThirtyOneAndNoBallRepeatsWhileInIt) {
    deal(1);
    std::vector<int> called;
    bool repeatedAfterLeaving = false;
    for (int call = 0; call < 400; ++call) {
        advanceSeconds(1.37);
        const BingoBall* ball = engine->createBall();
        ASSERT_EQ(engine->calledBalls.back().get(), ball);
        ASSERT_EQ(ball->kind, CellKind::kNone);
        ASSERT_EQ((ball->number - 1) / 15, ball->column);
        const int recent = std::min<int>(31, static_cast<int>(called.size()));
        for (int back = 1; back <= recent; ++back) {
            ASSERT_NE(called[called.size() - back], ball->number) << "call " << call;
        }
        repeatedAfterLeaving |= std::count(called.begin(), called.end(), ball->number) > 0;
        called.push_back(ball->number);
        ASSERT_EQ(engine->calledBalls.size(), std::min<size_t>(called.size(), 31));
    }
    EXPECT_TRUE(repeatedAfterLeaving);
}

TEST_F(BallCallingTest, BeginnersAreHelpedEvenWhenEveryCellIsDaubed) {
    User::Instance()->level = 1;
    deal(2);
    markCardDaubed(0);
    markCardDaubed(1);
    for (int call = 0; call < 200; ++call) {
        advanceSeconds(0.9);
        const BingoBall* ball = engine->createBall();
        ASSERT_GE(ball->number, 1);
        ASSERT_LE(ball->number, 75);
    }
}

// How many of `calls` balls carry a number of the first card.
int callsOnFirstCard(EngineTest& test, GameDataManager& engine, int calls) {
    std::set<int> onCard;
    for (int position = 0; position < 25; ++position) {
        if (position != 12) onCard.insert(engine.checkerBalls[position]->number);
    }
    int hits = 0;
    for (int call = 0; call < calls; ++call) {
        test.advanceSeconds(0.77);
        hits += onCard.count(engine.createBall()->number) > 0;
    }
    return hits;
}

TEST_F(BallCallingTest, BeginnersGetMoreBallsFromTheirCards) {
    deal(1);
    const int advanced = callsOnFirstCard(*this, *engine, 3000);
    User::Instance()->level = 5;
    const int beginner = callsOnFirstCard(*this, *engine, 3000);
    // About a tenth of a beginner's balls come from the card; the free draw hits it 24 in 75.
    EXPECT_GT(beginner, advanced + 60) << advanced;
}

TEST_F(BallCallingTest, NextBallKeepsTheBallWhileItIsOpenOnACard) {
    startRound(2);
    callNumberOf(0, 7);
    const BingoBall* ball = engine->currentBall;
    EXPECT_TRUE(engine->hasBallInChecker());
    EXPECT_FALSE(engine->nextBall());
    EXPECT_EQ(engine->currentBall.get(), ball);
    ASSERT_TRUE(engine->checkBall(7));
    EXPECT_TRUE(engine->nextBall());
    EXPECT_NE(engine->currentBall.get(), ball);
}

TEST_F(BallCallingTest, BothOpenCellsOfTheBallMustBeDaubed) {
    startRound(2);
    // Give card 1 the same number as card 0 has at position 3 (same column).
    cell(1, 3)->number = cell(0, 3)->number;
    callNumberOf(0, 3);
    ASSERT_TRUE(engine->checkBall(3));
    EXPECT_FALSE(engine->nextBall());
    ASSERT_TRUE(engine->checkBall(25 + 3));
    EXPECT_TRUE(engine->nextBall());
}

TEST_F(BallCallingTest, ACompleteCardDoesNotHoldTheBall) {
    startRound(2);
    callNumberOf(1, 0);
    for (int position = 0; position < 25; ++position) {
        if (cell(0, position)->sameNumberAs(*engine->currentBall))
            cell(0, position)->isDaubed = true;
    }
    engine->checkerBingos[1] = 4;
    const BingoBall* ball = engine->currentBall;
    EXPECT_FALSE(engine->hasBallInChecker());
    EXPECT_TRUE(engine->nextBall());
    EXPECT_NE(engine->currentBall.get(), ball);
}

TEST_F(BallCallingTest, NextBallWhilePausedChangesNothing) {
    startRound(1);
    const BingoBall* ball = engine->currentBall;
    engine->pauseGame();
    EXPECT_TRUE(engine->nextBall());
    EXPECT_EQ(engine->currentBall.get(), ball);
    EXPECT_EQ(engine->calledBalls.size(), 1u);
}

TEST_F(BallCallingTest, AllCardsCompleteEndsTheCalling) {
    startRound(2);
    engine->checkerBingos = {4, 5, 0, 0, 0, 0};
    const BingoBall* ball = engine->currentBall;
    EXPECT_TRUE(engine->nextBall());
    EXPECT_TRUE(engine->allCheckersDone);
    EXPECT_EQ(engine->currentBall.get(), ball);
}

}  // namespace
