// Host operation results: paid out first, then "adVideo" and "new_data_back" with one record,
// whatever the outcome, and a rewarded video offered again.
#include <gtest/gtest.h>

#include "ShellTest.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/platform/HostCallbacks.h"
#include "framework/platform/SettingsStore.h"
#include "profile/User.h"
#include "shell/CFunctionalManager.h"

namespace {

using fwtest::HeardEvent;

// Feeds operation results to the game and checks what each leaves behind: the events heard, the
// player's chips and the adVideoIsVisible flag. SetUp needs the base fixture first, since that
// connects the game to the host, and then registers listeners that append to _heard in dispatch
// order. Most tests go through the host callback, while one calls the manager directly.
class HostResultsTest : public fwtest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        listen({"adVideo", "new_data_back"});
    }

    // The host's result through the exported callback, as the host delivers it.
    void hostReports(int operation, int result, bool success) {
        fw::HostCallbacks::invoke("commonProcessCallback", "(IIZ)V", {operation, result, success});
    }

    // Both events are expected with equal records, "adVideo" first. Success is an int here because
    // the record holds one, so a reported true is compared as 1.
    std::vector<HeardEvent> bothEvents(int operation, int result, int success) {
        const OperationResult record{operation, result, success};
        return {{"adVideo", record, true}, {"new_data_back", record, true}};
    }
};

TEST_F(HostResultsTest, AFailedPurchaseStillDispatchesBothEventsButPaysNothing) {
    const int chips = User::Instance()->chips;
    const int coins = User::Instance()->coins;
    hostReports(OperationResult::kPurchase, 3, false);
    EXPECT_EQ(_heard, bothEvents(6, 3, 0));
    // The fixture's SetUp left this flag false, so finding it true shows that even a failed result
    // sets it.
    EXPECT_TRUE(CFunctionalManager::adVideoIsVisible);
    EXPECT_EQ(User::Instance()->chips, chips);
    EXPECT_EQ(User::Instance()->coins, coins);
    EXPECT_FALSE(fw::SettingsStore::getInstance()->hasKey("hasIAB"));
}

TEST_F(HostResultsTest, AWatchedVideoPaysFiveChipsEvenWithSuccessFalse) {
    const int chips = User::Instance()->chips;
    hostReports(OperationResult::kRewardVideo, OperationResult::kVideoWatched, false);
    // The payout depends on the operation and the result, not on the success flag: 100 with 201
    // adds 5 although success is false.
    EXPECT_EQ(User::Instance()->chips, chips + 5);
    EXPECT_EQ(_heard, bothEvents(100, 201, 0));
}

TEST_F(HostResultsTest, AVideoShownIsOfferedAgainOnlyWhenTheHostAnswers) {
    CFunctionalManager::adVideoIsVisible = true;
    CFunctionalManager::getInstance()->ShowVedioAds();
    EXPECT_FALSE(CFunctionalManager::adVideoIsVisible);
    hostReports(OperationResult::kRewardVideo, OperationResult::kVideoNotRewarded, true);
    EXPECT_TRUE(CFunctionalManager::adVideoIsVisible);
}

TEST_F(HostResultsTest, TheListenersSeeThePayoutAlreadyMade) {
    const int chips = User::Instance()->chips;
    int chipsSeen = 0;
    // Reads the balance during the dispatch itself. If the chips were paid after the event,
    // chipsSeen would hold the old balance and miss the 5.
    fw::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "adVideo", [&](fw::EventCustom*) { chipsSeen = User::Instance()->chips; });
    CFunctionalManager::getInstance()->processCommonOperResult(100, 201, true);
    EXPECT_EQ(chipsSeen, chips + 5);
}

TEST_F(HostResultsTest, EveryResultOffersAVideoAgainAndCarriesItsRecord) {
    struct Case {
        int operation, result;
        bool success;
        int chipsGained;
    };
    const Case cases[] = {{100, 200, true, 0},
                          {100, 202, true, 0},
                          {2, 1, true, 0},
                          {100, 201, true, 5},
                          {7, 0, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.operation) + " " + std::to_string(c.result));
        // Events pile up across the rounds of this loop, so without clearing the second case would
        // compare four events with the two expected.
        _heard.clear();
        CFunctionalManager::adVideoIsVisible = false;
        // Read afresh each round, because the 100/201 case raises the balance by 5 for the cases
        // after it.
        const int chips = User::Instance()->chips;
        hostReports(c.operation, c.result, c.success);
        EXPECT_TRUE(CFunctionalManager::adVideoIsVisible);
        EXPECT_EQ(_heard, bothEvents(c.operation, c.result, c.success ? 1 : 0));
        EXPECT_EQ(User::Instance()->chips, chips + c.chipsGained);
    }
}

}  // namespace
