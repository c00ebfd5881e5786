// The wallet journal: every change of chips, coins, experience and power-ups reaches it from the
// profile with its cause, the amount the balance really moved and the balance after.
#include "profile/WalletJournal.h"

#include <gtest/gtest.h>

#include <vector>

#include "ProfileFixture.h"
#include "profile/User.h"

namespace {

class WalletJournalTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        WalletJournal::setSink([this](const WalletJournal::Entry& entry) {
            entries.push_back(entry.cause + " " + entry.currency + " " +
                              std::to_string(entry.amount) + " " + std::to_string(entry.balance));
        });
    }
    void TearDown() override {
        WalletJournal::setSink(nullptr);
        ProfileFixture::TearDown();
    }
    std::vector<std::string> entries;
};

TEST_F(WalletJournalTest, EveryChangeArrivesWithItsCauseAndTheBalanceAfter) {
    User* user = User::Instance();
    user->addChips(-30, "bet");
    user->addCoins(2500, "box");
    user->addChips(0, "bet");  // no change, no line
    user->addProps({{2, 3}, {13, 5}}, "power-up pack");
    user->useProp(2);
    user->fillData(6, 0, true);  // a purchase of the first chip pack
    EXPECT_EQ(entries,
              (std::vector<std::string>{
                  "bet chips -30 70", "box coins 2500 12500", "power-up pack power-up 2 3 5",
                  "power-up used power-up 2 -1 4", "purchase chips 300 370"}));
}

// A level-up takes the level's experience from the balance: the journal shows it, so the
// experience balance is always its start plus the journal's sum.
TEST_F(WalletJournalTest, ALevelUpAndAClampedChangeAreJournalledAsTheyHappened) {
    User* user = User::Instance();
    const int need = user->getLevelUpInvale();
    user->addlevelProcess(need + 5, "round award");
    user->addChips(2147483647, "purchase");
    EXPECT_EQ(entries, (std::vector<std::string>{
                           "round award experience " + std::to_string(need + 5) + " " +
                               std::to_string(need + 5),
                           "level-up experience " + std::to_string(-need) + " 5",
                           "purchase chips " + std::to_string(2147483647 - 100) + " 2147483647"}));
}

}  // namespace
