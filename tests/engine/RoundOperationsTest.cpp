// The round's rules as the play screen and the code player call them: what a tap answers and
// credits, the penalties, claims, what a card's redraw shows (and credits) once, bought time,
// and the chapter's bonus stars during a round.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "profile/User.h"

namespace {

using RoundOperationsTest = EngineTest;

TEST_F(RoundOperationsTest, ATapAnswersWhatItCreditedOrThePenalty) {
    startRound(1);
    // Row 0 now lacks only cell 4, so one tap brings the coins, the experience and a claimable
    // pattern.
    markDaubed(0, {0, 1, 2, 3});
    cell(0, 4)->kind = CellKind::kCoins;
    callNumberOf(0, 4);
    const int64_t end = engine->gameEndTime;
    // Cell 5 is in the first column (1 to 15) and the ball in the last (61 to 75), so the numbers
    // can't match by chance.
    const DaubOutcome wrong = engine->tapCell(5);  // another number while the ball is open
    EXPECT_FALSE(wrong.daubed);
    EXPECT_TRUE(wrong.penalty);
    EXPECT_EQ(engine->gameEndTime, end - GameDataManager::kPenaltySeconds);
    const BingoBall* ball = engine->currentBall;
    const DaubOutcome right = engine->tapCell(4);
    EXPECT_TRUE(right.daubed);
    EXPECT_EQ(right.credit.kind, CellKind::kCoins);
    EXPECT_EQ(right.credit.bonusAmount, 300);
    EXPECT_EQ(right.credit.experience, 1);
    EXPECT_EQ(right.claimable, 1);  // row 0 waits for its claim
    EXPECT_EQ(engine->winCoins, 300);
    // With one card no other cell carries this number, so the daub finishes the ball and the next
    // is called at once.
    EXPECT_TRUE(right.ballAdvanced);
    EXPECT_NE(engine->currentBall.get(), ball);
    // A ball open on no card (its cell is daubed): a wrong tap costs nothing.
    callNumberOf(0, 0);
    const DaubOutcome late = engine->tapCell(6);
    EXPECT_FALSE(late.penalty);
    EXPECT_EQ(engine->gameEndTime, end - GameDataManager::kPenaltySeconds);
}

TEST_F(RoundOperationsTest, ADaubWhileTheBallIsOnItsWayKeepsTheBall) {
    startRound(1);
    callNumberOf(0, 0);
    const BingoBall* ball = engine->currentBall;
    // The second argument says that the ball hasn't arrived yet. The daub counts as usual, but no
    // new ball is called, although this one is now open nowhere.
    const DaubOutcome outcome = engine->tapCell(0, false);
    EXPECT_TRUE(outcome.daubed);
    EXPECT_FALSE(outcome.ballAdvanced);
    EXPECT_EQ(engine->currentBall.get(), ball);
}

TEST_F(RoundOperationsTest, NextBallAndClaimTakeThePenaltyOnlyWhenTheyGetNothing) {
    startRound(1);
    callNumberOf(0, 0);
    const int64_t end = engine->gameEndTime;
    // The number is still open on the card, so asking for another ball costs time. The claim below
    // costs the same, because a fresh card has no pattern.
    EXPECT_EQ(engine->pressNextBall(), NextBallOutcome::kPenalty);
    EXPECT_EQ(engine->claimBingo(0), ClaimOutcome::kPenalty);
    EXPECT_EQ(engine->gameEndTime, end - 2 * GameDataManager::kPenaltySeconds);
    // Closes the cell of the current ball and completes row 0 in one step. The next ball is
    // therefore free and the claim succeeds.
    markDaubed(0, {0, 1, 2, 3, 4});
    EXPECT_EQ(engine->pressNextBall(), NextBallOutcome::kCalled);
    EXPECT_EQ(engine->claimBingo(0), ClaimOutcome::kBingo);
    // Four bingos make a card complete. A claim on it is refused without a penalty, and so is a
    // claim while the game is paused.
    engine->checkerBingos[0] = 4;
    EXPECT_EQ(engine->claimBingo(0), ClaimOutcome::kRefused);
    engine->checkerBingos[0] = 1;
    engine->pauseGame();
    const int64_t left = engine->getRemainingSeconds();
    EXPECT_EQ(engine->claimBingo(0), ClaimOutcome::kRefused);
    EXPECT_EQ(engine->getRemainingSeconds(), left);
}

TEST_F(RoundOperationsTest, ARedrawShowsEachDaubAndBonusOnceAndPaysTheFreeCentre) {
    startRound(2);
    // Each daub shown for the first time adds 50 to this pot: the free centre makes it pot + 50
    // and cell 0 pot + 100. Only card 0 is drawn, so the centre of card 1 adds nothing.
    const int pot = chapter()->bonusPot;
    // While the marks are hidden nothing is shown or paid.
    EXPECT_FALSE(engine->showCard(0, MarkShowing::kHidden).cells[12].firstDaub);
    EXPECT_EQ(engine->winXp, 0);
    const CardNews dealt = engine->showCard(0, MarkShowing::kDealingIn);
    EXPECT_TRUE(dealt.cells[12].firstDaub);
    // Nobody taps the free centre, so its experience point is paid when it is first shown. Other
    // daubs get theirs at the tap.
    EXPECT_EQ(engine->winXp, 1);
    EXPECT_EQ(chapter()->bonusPot, pot + 50);
    cell(0, 0)->kind = CellKind::kStar;
    callNumberOf(0, 0);
    ASSERT_TRUE(engine->tapCell(0).daubed);
    const CardNews daubed = engine->showCard(0, MarkShowing::kShown);
    EXPECT_FALSE(daubed.cells[12].firstDaub);
    EXPECT_TRUE(daubed.cells[0].firstDaub && daubed.cells[0].bonusShown);
    EXPECT_EQ(daubed.cells[0].credit.kind, CellKind::kStar);
    // Showing the bonus empties the cell, so a later redraw has nothing to show or credit a second
    // time.
    EXPECT_EQ(cell(0, 0)->kind, CellKind::kNone);
    EXPECT_EQ(engine->winXp, 2);  // the star cell's daub, credited at the tap
    const CardNews again = engine->showCard(0, MarkShowing::kShown);
    EXPECT_FALSE(again.cells[0].firstDaub || again.cells[0].bonusShown);
    EXPECT_EQ(chapter()->bonusPot, pot + 100);
}

TEST_F(RoundOperationsTest, WrongTapsAndPlacedMarksAreShownOnce) {
    startRound(1);
    cell(0, 3)->isWrong = true;
    cell(0, 4)->kind = CellKind::kChips;
    cell(0, 4)->byProp = true;
    // Dealing in uses up the wrong-tap flag but keeps the news of the placed mark. The first
    // normal redraw reports the mark, the one after it doesn't.
    const CardNews dealing = engine->showCard(0, MarkShowing::kDealingIn);
    EXPECT_TRUE(dealing.cells[3].wrongTap);
    EXPECT_FALSE(dealing.cells[4].markPlaced);  // dropping in with the deal
    const CardNews shown = engine->showCard(0, MarkShowing::kShown);
    EXPECT_FALSE(shown.cells[3].wrongTap);
    EXPECT_TRUE(shown.cells[4].markPlaced);
    EXPECT_FALSE(engine->showCard(0, MarkShowing::kShown).cells[4].markPlaced);
}

TEST_F(RoundOperationsTest, ABingoCellCountsOnceWhenShownAndNotAgainOnTheClaim) {
    startRound(2);
    cell(0, 7)->kind = CellKind::kBingo;
    callNumberOf(0, 7);
    ASSERT_TRUE(engine->tapCell(7).daubed);
    // The tap daubs the bingo cell without counting it. The bingo is credited when the card is
    // redrawn, so a caller that taps without showCard won't see it.
    EXPECT_EQ(engine->checkerBingos[0], 0);
    EXPECT_TRUE(engine->showCard(0, MarkShowing::kShown).bingoCellCredited);
    EXPECT_EQ(engine->checkerBingos[0], 1);
    EXPECT_TRUE(cell(0, 7)->inBingo);
    EXPECT_FALSE(engine->showCard(0, MarkShowing::kShown).bingoCellCredited);
    // The cell is the only pattern and is already credited, so the claim finds nothing new and
    // costs the penalty.
    EXPECT_EQ(engine->claimBingo(0), ClaimOutcome::kPenalty);
    engine->checkerBingos[1] = 4;
    // One short of complete, while the other card has its four. The second bingo cell then brings
    // this card to 4 in the redraw, which must end the round without a claim.
    engine->checkerBingos[0] = 3;
    cell(0, 8)->kind = CellKind::kBingo;
    cell(0, 8)->isDaubed = true;
    engine->showCard(0, MarkShowing::kShown);
    EXPECT_TRUE(engine->allCheckersDone);
}

TEST_F(RoundOperationsTest, BoughtTimeCostsCoinsAndIsAddedToTheStoppedClock) {
    startRound(1);
    // Stops the clock with the full 60 seconds left, so the time bought is added to a remainder
    // and not to an end second.
    engine->finishRound();
    User::Instance()->coins = 1500;
    // 2000 is more than the 1500 coins, so nothing is sold or charged. The cheaper offer leaves
    // 500 coins and 60 + 10 = 70 seconds.
    EXPECT_FALSE(engine->buySeconds(20, 2000));
    EXPECT_TRUE(engine->buySeconds(10, 1000));
    EXPECT_EQ(User::Instance()->coins, 500);
    EXPECT_EQ(engine->getRemainingSeconds(), 70);
    engine->continueRound();
    EXPECT_EQ(engine->gameEndTime, now() + 70);
}

TEST_F(RoundOperationsTest, TheChaptersStarsDuringARound) {
    startRound(1, 1, 0);
    EXPECT_FALSE(engine->takeFirstStarTip());  // no star yet
    chapter()->bonusStars = 1;
    EXPECT_TRUE(engine->takeFirstStarTip());
    // The tip is given once: the first request with a star in the chapter uses it up.
    EXPECT_FALSE(engine->takeFirstStarTip());
    chapter()->bonusStars = 5;
    chapter()->bonusPot = 23456;
    const int coins = User::Instance()->coins;
    // Pays the whole pot into the profile, then takes the stars back to 0 and the pot to its
    // default. The chapter is starless again, so noBonusStar is set as well.
    EXPECT_EQ(engine->payStarPrize(), 23456);
    EXPECT_EQ(User::Instance()->coins, coins + 23456);
    EXPECT_EQ(chapter()->bonusStars, 0);
    EXPECT_EQ(chapter()->bonusPot, ChapterData::kDefaultBonusPot);
    EXPECT_TRUE(engine->noBonusStar);
    chapter()->requestYet = false;
    // One second in the past. The end counts as overdue only until it has been shown, which
    // markBonusOverShown records in requestYet.
    chapter()->bonusEndTime = static_cast<int>(now()) - 1;
    EXPECT_TRUE(engine->isBonusOverDue());
    engine->markBonusOverShown();
    EXPECT_TRUE(chapter()->requestYet);
    EXPECT_FALSE(engine->isBonusOverDue());
    chapter()->bonusPot = 12000;
    User::Instance()->chips = 11;
    // The price follows the pot: 12000 in it costs 12 chips. With 11 the extension is refused, and
    // 12 are enough and all spent.
    EXPECT_EQ(engine->bonusExtensionPrice(), 12);
    EXPECT_FALSE(engine->extendBonusTimer());
    User::Instance()->chips = 12;
    EXPECT_TRUE(engine->extendBonusTimer());
    EXPECT_EQ(User::Instance()->chips, 0);
    // The new end is counted from now and not from the old end, which had already passed.
    EXPECT_EQ(chapter()->bonusEndTime, now() + GameDataManager::kBonusExtensionSeconds);
    chapter()->bonusStars = 2;
    GameDataManager::dropExpiredBonusStars(*chapter());
    // The timer is running after the extension, so the stars stay. Once endBonusTimer has stopped
    // it, the same call removes them.
    EXPECT_EQ(chapter()->bonusStars, 2);
    engine->endBonusTimer();
    GameDataManager::dropExpiredBonusStars(*chapter());
    EXPECT_EQ(chapter()->bonusStars, 0);
}

}  // namespace
