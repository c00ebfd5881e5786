// Power-ups: the charge meter's steps, offers in turn from the stock, and each kind of use on
// the shown page, including the searches that find no cell and leave the offer standing.
#include <gtest/gtest.h>

#include <map>

#include "EngineTest.h"
#include "profile/User.h"

namespace {

class PowerUpTest : public EngineTest {
protected:
    // Replaces the whole stock, so an id left out of the map counts as none. Tests call it before
    // startRound, because the first offer is already chosen when the round has started.
    void setStock(std::map<int, int> stock) { User::Instance()->props = std::move(stock); }
    int stock(int id) const { return User::Instance()->getProp(id); }
    // Fills the meter and uses the offered power-up.
    bool fire() {
        // Level 3 is a full meter and 4 means that its power-up has been used. Setting it directly
        // saves the three daubs.
        engine->chargeLevel = 3;
        return engine->useProp();
    }
    // Daubs the cell of the current ball (there must be one on the cards).
    void daubCurrentBall() {
        for (int i = 0; i < engine->ballNum; ++i) {
            if (!engine->checkerBalls[i]->isDaubed &&
                engine->checkerBalls[i]->sameNumberAs(*engine->currentBall)) {
                ASSERT_TRUE(engine->checkBall(i));
                return;
            }
        }
        FAIL() << "the current ball is on no card";
    }
    // Leaves exactly `open` undaubed cells on card `card`: the first ones in reading order.
    void leaveOpen(int card, int open) {
        for (int position = 0; position < 25; ++position) {
            // The centre is tested first, so the || skips the countdown there and the free cell
            // doesn't use up one of the open ones. With open = 2, positions 0 and 1 stay undaubed
            // and all others are daubed.
            cell(card, position)->isDaubed = position == 12 || open-- <= 0;
        }
    }
};

TEST_F(PowerUpTest, ThreeDaubsFillTheMeterAndTheDaubAfterAUseEmptiesIt) {
    setStock({{2, 3}});
    startRound(1);
    ASSERT_EQ(engine->currentProp, 2);
    std::vector<int> progress;
    for (int position : {0, 1, 2, 3}) {
        callNumberOf(0, position);
        ASSERT_TRUE(engine->checkBall(position));
        progress.push_back(engine->getChargeProgress());
    }
    // Each daub adds a third in whole percent: 33, 66, 100. The fourth daub leaves a full meter at
    // 100.
    EXPECT_EQ(progress, (std::vector<int>{33, 66, 100, 100}));
    ASSERT_TRUE(engine->useProp());
    // A use raises the level from 3 to 4, which reads as 4 * 100 / 3 = 133. That level blocks a
    // second use until the next daub.
    EXPECT_EQ(engine->getChargeProgress(), 133);
    EXPECT_FALSE(engine->useProp());  // a full meter makes one use, however often it is asked
    EXPECT_EQ(stock(2), 2);
    callNumberOf(0, 5);
    ASSERT_TRUE(engine->checkBall(5));
    // The daub after a use puts the meter back to 0 and doesn't count as its first third.
    EXPECT_EQ(engine->getChargeProgress(), 0);
}

TEST_F(PowerUpTest, WithNothingOfferedTheMeterStaysEmpty) {
    setStock({});
    startRound(1);
    EXPECT_EQ(engine->currentProp, -1);
    for (int position : {0, 1, 2, 3}) {
        callNumberOf(0, position);
        ASSERT_TRUE(engine->checkBall(position));
        // With currentProp at -1 a daub doesn't charge the meter, so there is no stored charge
        // waiting for a later offer.
        EXPECT_EQ(engine->chargeLevel, 0);
    }
    EXPECT_FALSE(engine->useProp());
}

TEST_F(PowerUpTest, TheLastItemIsOfferedUsedAndThenNothingIs) {
    setStock({{6, 1}});
    startRound(1);
    ASSERT_EQ(engine->currentProp, 6);
    ASSERT_TRUE(fire());
    // The item leaves the stock when it is used, not when it is offered. The next offer is then
    // drawn from what remains, here nothing.
    EXPECT_EQ(stock(6), 0);
    EXPECT_EQ(engine->currentProp, -1);
    int placed = 0;
    for (int position = 0; position < 25; ++position)
        placed += cell(0, position)->byProp;
    EXPECT_EQ(placed, 1);
}

TEST_F(PowerUpTest, ItemsAreOfferedInTurn) {
    // Fifty of each is more than the 40 offers, so no kind can run out and upset the turns.
    setStock({{3, 50}, {7, 50}, {10, 50}, {12, 50}});
    startRound(1);
    std::map<int, int> offered;
    for (int offer = 0; offer < 40; ++offer) {
        // A copy, because the counts must be those from before randProp. The array starts at id 2,
        // hence the index id - 2.
        const auto before = engine->propOffers;
        const int previous = engine->currentProp;
        const int id = engine->randProp();
        ASSERT_NE(id, previous);
        for (int other : {3, 7, 10, 12}) {
            // The previous item is left out of the comparison: it can't be offered twice running,
            // even if it has had the fewest offers.
            if (other == id || other == previous) continue;
            EXPECT_LE(before[id - 2], before[other - 2]) << "offer " << offer;
        }
        // The test stores the offer itself, so that the next call to randProp sees it as the
        // previous one.
        engine->currentProp = id;
        ++offered[id];
    }
    for (const auto& [id, count] : offered)
        EXPECT_NEAR(count, 10, 2) << "id " << id;
}

TEST_F(PowerUpTest, BonusPowerUpsTurnAPlainCellOfTheShownPage) {
    for (int id = 2; id <= 7; ++id) {
        setStock({{id, 1}});
        startRound(3);
        engine->currentPage = 2;
        // Page 2 of a three-card round shows card 2 alone. Of its two open cells one holds coins,
        // so cell 1 is the only possible target and the random choice can't change the result.
        leaveOpen(2, 2);
        cell(2, 0)->kind = CellKind::kCoins;  // a bonus already there is not replaced
        // Clears whatever bonus the deal may have put here, otherwise there might be no plain cell
        // to find.
        cell(2, 1)->kind = CellKind::kNone;
        ASSERT_TRUE(fire()) << id;
        EXPECT_EQ(cell(2, 1)->kind, cellKindOf(id));
        EXPECT_TRUE(cell(2, 1)->byProp);
        EXPECT_EQ(engine->chargeLevel, 4);
        EXPECT_EQ(stock(id), 0);
        engine->clearData();
    }
}

TEST_F(PowerUpTest, TheBingoPowerUpMayReplaceABonus) {
    setStock({{12, 1}});
    startRound(1);
    leaveOpen(0, 1);
    // The only open cell already holds a bonus. Power-ups 2 to 7 would find no target here, but
    // the bingo cell takes it over.
    cell(0, 0)->kind = CellKind::kPuzzle;
    ASSERT_TRUE(fire());
    EXPECT_EQ(cell(0, 0)->kind, CellKind::kBingo);
    EXPECT_TRUE(cell(0, 0)->byProp);
}

TEST_F(PowerUpTest, ABallPowerUpDaubingTheCurrentBallCallsTheNext) {
    setStock({{8, 1}});
    startRound(1);
    listenFor("updateBingoBall");
    leaveOpen(0, 1);
    cell(0, 0)->kind = CellKind::kCoins;
    // The only open cell carries the current number, so the daub leaves the ball open nowhere and
    // the engine moves on to the next one. The coins and the experience are credited as for a tap.
    callNumberOf(0, 0);
    const BingoBall* ball = engine->currentBall;
    ASSERT_TRUE(fire());
    EXPECT_TRUE(cell(0, 0)->isDaubed);
    EXPECT_TRUE(cell(0, 0)->byProp);
    EXPECT_EQ(engine->winCoins, 300);
    EXPECT_EQ(engine->winXp, 1);
    // The daubed cell joins the history, followed by the ball it called.
    ASSERT_GE(engine->calledBalls.size(), 2u);
    EXPECT_EQ(engine->calledBalls.end()[-2].get(), cell(0, 0));
    EXPECT_EQ(engine->calledBalls.back().get(), engine->currentBall.get());
    EXPECT_NE(engine->currentBall.get(), ball);
    EXPECT_EQ(heard("updateBingoBall"), 1);
    EXPECT_EQ(stock(8), 0);
}

TEST_F(PowerUpTest, ABallPowerUpDaubsAsManyCellsAsItsNumber) {
    for (int id = 8; id <= 11; ++id) {
        setStock({{id, 1}});
        startRound(2);
        leaveOpen(0, 6);
        leaveOpen(1, 6);
        engine->checkerBingos[0] = 4;  // a complete card takes no power-up
        ASSERT_TRUE(fire()) << id;
        int daubed = 0;
        for (int position = 0; position < 6; ++position) {
            EXPECT_FALSE(cell(0, position)->isDaubed);
            daubed += cell(1, position)->isDaubed;
        }
        // Ids 8 to 11 daub one to four cells. Both cards are on page 1, but all daubs fall on card
        // 1 because card 0 is complete.
        EXPECT_EQ(daubed, id - 7);
        engine->clearData();
    }
}

struct NoTargetCase {
    const char* name;
    int id;
    int openCells;
    int page;
};

TEST_F(PowerUpTest, WithoutATargetTheOfferStaysUnused) {
    // Each row takes away the target in another way. The row with three open cells shows that a
    // power-up wanting four doesn't settle for fewer.
    const NoTargetCase cases[] = {
        {"bonus on a full card", 3, 0, 1},
        {"four cells wanted, three open", 11, 3, 1},
        {"bingo cell on a full card", 12, 0, 1},
        {"page beyond the cards", 8, 10, 2},
        {"no page chosen", 8, 10, 0},
    };
    for (const NoTargetCase& c : cases) {
        setStock({{c.id, 1}});
        startRound(1);
        leaveOpen(0, c.openCells);
        // Set after startRound, because dealing puts the page back to 1.
        engine->currentPage = c.page;
        engine->chargeLevel = 3;
        EXPECT_FALSE(engine->useProp()) << c.name;
        // A use that finds no target changes nothing: the offer, the full meter and the stock all
        // stay, so the player can try again.
        EXPECT_EQ(engine->currentProp, c.id) << c.name;
        EXPECT_EQ(engine->chargeLevel, 3) << c.name;
        EXPECT_EQ(stock(c.id), 1) << c.name;
        engine->clearData();
    }
}

TEST_F(PowerUpTest, BonusPowerUpsSkipCellsThatAlreadyHoldABonus) {
    setStock({{4, 1}});
    startRound(1);
    leaveOpen(0, 3);
    for (int position : {0, 1, 2})
        cell(0, position)->kind = CellKind::kExperience;
    EXPECT_FALSE(fire());
}

}  // namespace
