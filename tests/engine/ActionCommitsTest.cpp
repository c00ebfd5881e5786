// What the round's actions write to the store: a daub (its pot, a star and the star's timer), a
// power-up (its daubs and the stock it takes) and a bought bonus hour (with its chips) are one
// commit each; a claim writes nothing, its bingos are paid at the settlement.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "framework/platform/SettingsStore.h"
#include "profile/User.h"

namespace {

class ActionCommitsTest : public EngineTest {
protected:
    void countCommits() {
        fw::SettingsStore::getInstance()->setCommitHook([this] { ++commits; });
    }
    int commits = 0;
};

TEST_F(ActionCommitsTest, ADaubOfAStarIsOneCommit) {
    startRound(1, 1, 0);
    cell(0, 4)->kind = CellKind::kStar;
    callNumberOf(0, 4);
    countCommits();
    ASSERT_TRUE(engine->tapCell(4).daubed);
    EXPECT_EQ(commits, 1);
    fw::SettingsStore::destroyInstance();  // the store as a restart reads it
    auto* store = fw::SettingsStore::getInstance();
    EXPECT_EQ(store->getIntegerForKey(chapter()->bonusstarkey), 1);
    EXPECT_EQ(store->getIntegerForKey(chapter()->bonustimekey), chapter()->bonusEndTime);
    EXPECT_EQ(store->getIntegerForKey(chapter()->bonusawardkey), chapter()->bonusPot);
}

TEST_F(ActionCommitsTest, APowerUpThatDaubsThreeCellsIsOneCommit) {
    startRound(1);
    engine->currentProp = idOf(CellKind::kDaubThree);
    engine->chargeLevel = 3;  // full
    const int stock = User::Instance()->getProp(engine->currentProp);
    ASSERT_GT(stock, 0);
    countCommits();
    ASSERT_TRUE(engine->useProp());
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(User::Instance()->getProp(idOf(CellKind::kDaubThree)), stock - 1);
}

TEST_F(ActionCommitsTest, TheBonusHourBoughtIsSavedWithItsPriceInOneCommit) {
    startRound(1);
    chapter()->bonusPot = 12000;  // the hour costs 12 chips
    const int chips = User::Instance()->chips;
    countCommits();
    ASSERT_TRUE(engine->extendBonusTimer());
    EXPECT_EQ(commits, 1);
    fw::SettingsStore::destroyInstance();
    auto* store = fw::SettingsStore::getInstance();
    EXPECT_EQ(store->getIntegerForKey("gems"), chips - 12);
    EXPECT_EQ(store->getIntegerForKey(chapter()->bonustimekey), now() + 3600);
}

TEST_F(ActionCommitsTest, AClaimWritesNothing) {
    startRound(1);
    markDaubed(0, {0, 1, 2, 3, 4});
    countCommits();
    EXPECT_EQ(engine->claimBingo(0), ClaimOutcome::kBingo);
    EXPECT_EQ(commits, 0);
}

}  // namespace
