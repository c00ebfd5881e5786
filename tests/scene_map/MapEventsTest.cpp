// What the map does on entry (music, interstitial or rate popup, install check), on the back key,
// every second (campaign check, install reward) and on the host's results ("new_data_back").
#include <gtest/gtest.h>

#include <algorithm>

#include "MapSceneTest.h"
#include "engine/GameDataManager.h"
#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/platform/SettingsStore.h"
#include "framework/ui/Text.h"
#include "popups/EarnPrompt.h"
#include "popups/ExitGame.h"
#include "popups/HeadIconScene.h"
#include "popups/Shopping.h"
#include "popups/SkinShopping.h"
#include "profile/User.h"
#include "scenes/map/CampaignPopup.h"
#include "scenes/map/ChooseMissionScene.h"
#include "scenes/map/DailyLuckyPopup.h"
#include "scenes/map/GuideManager.h"
#include "scenes/map/RatePopup.h"
#include "scenes/map/SettingsPopup.h"
#include "shell/OperationResult.h"
#include "support/RecordedAudio.h"
#include "widgets/TopBar.h"

namespace fwtest {
namespace {

// Opens the map in various profile states and checks what it asks of the host, which popups it
// shows and how it reacts to events and passing time. A test sets User, the settings or the server
// time before openMap(), then steps time, presses nodes or sends a host result through dataBack().
// Host calls are looked up in hostCalls, which takeHostCalls() fills, so it must run before
// hostWasAsked(). Popups are counted with shown<>(), and top bar counters are read with text().
class MapEventsTest : public MapSceneTest {
protected:
    bool hostWasAsked(const std::string& call) {
        for (const std::string& made : hostCalls)
            if (made == call) return true;
        return false;
    }
    void takeHostCalls() {
        // Adds to what was taken before; a test that wants only new calls clears hostCalls first.
        for (std::string& call : host.takeCalls())
            hostCalls.push_back(std::move(call));
    }
    void dataBack(int operation, int result, int success) {
        // The record lives on the stack and is passed by address, so listeners may use it only
        // during the dispatch.
        OperationResult record{operation, result, success};
        fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("new_data_back",
                                                                               &record);
    }
    // The tag must name a Text node of the top bar, because the result of the cast is used
    // unchecked.
    std::string text(int tag) { return dynamic_cast<fw::ui::Text*>(topBarNode(tag))->getString(); }
    static bool endsWith(const std::string& text, const std::string& end) {
        // The size is tested first because the unsigned subtraction would wrap around for a text
        // shorter than the ending.
        return text.size() >= end.size() &&
               text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
    // The video reward (type 2) and the install reward (type 4), both refreshing the top bar
    // when they close.
    static bool isChipsTip(const std::string& tip) {
        return endsWith(tip, " chips.|updateUserData");
    }
    static bool isCoinsTip(const std::string& tip) {
        return endsWith(tip, " coins.|updateUserData");
    }
    std::vector<std::string> hostCalls;
};

TEST_F(MapEventsTest, EntryPreloadsAdsPlaysTheMusicAndAsksForAnInterstitial) {
    openMap(1);
    takeHostCalls();
    EXPECT_TRUE(hostWasAsked("CacheVideoAds"));
    EXPECT_TRUE(hostWasAsked("CacheAdvertise"));
    EXPECT_TRUE(hostWasAsked("ShowAdvertise"));
    EXPECT_FALSE(hostWasAsked("ShowAdvertiseWithDelay"));
    bool music = false;
    for (const fw::AudioCall& call : recordedAudioCalls())
        music = music || (call.operation == "playBackgroundMusic" &&
                          call.arguments[0] == "sound/background.mp3");
    EXPECT_TRUE(music);
    EXPECT_TRUE(User::Instance()->installCheckReady);
}

TEST_F(MapEventsTest, FromLoadingTheInterstitialWaitsAndTheInstallCheckRunsAfterOnePointThree) {
    User* user = User::Instance();
    // Coming from loading changes two things on entry: the interstitial is asked for with a delay,
    // and the install check is held back.
    user->fromLoading = true;
    host.installedPackages = {"com.morvani.pelicorra"};
    user->SetInstallExpireTime(1, "0");
    user->SetInstallWaitItem(1, 1);
    openMap(1);
    takeHostCalls();
    EXPECT_TRUE(hostWasAsked("ShowAdvertiseWithDelay"));
    EXPECT_FALSE(hostWasAsked("ShowAdvertise"));
    // 1.2 s and then 1.35 s in total lie on either side of the 1.3 s delay.
    stepSeconds(1.2);
    EXPECT_TRUE(promptTips().empty());
    stepSeconds(0.15);
    ASSERT_EQ(promptTips().size(), 1u) << "the install reward is announced";
    EXPECT_TRUE(isCoinsTip(promptTips()[0]));
    // The profile starts with 10,000 coins, so the reward is 2,000 and is already credited when
    // the tip appears.
    EXPECT_EQ(User::Instance()->coins, 12000);
}

TEST_F(MapEventsTest, DueRatePopupTakesTheInterstitialsPlace) {
    struct Case {
        int level;
        bool shown, later, rateAsked;
    };
    // Level 3 with neither flag set is due, and level 2 is too low. At level 5 either flag alone,
    // already shown or put off, holds the popup back.
    for (const Case& c : {Case{3, false, false, true}, Case{2, false, false, false},
                          Case{5, true, false, false}, Case{5, false, true, false}}) {
        User::Instance()->level = c.level;
        auto* store = fw::SettingsStore::getInstance();
        store->setBoolForKey("isShowRate", c.shown);
        store->setBoolForKey("rateLater", c.later);
        // Both the collected list and the host's own queue are emptied, so calls from the previous
        // case cannot satisfy this one.
        hostCalls.clear();
        host.takeCalls();
        openMap(1);
        takeHostCalls();
        EXPECT_EQ(shown<RatePopup>(map()), c.rateAsked ? 1 : 0) << "level " << c.level;
        // Exactly one of the two appears: the interstitial is asked for just when the rate popup
        // is not shown.
        EXPECT_EQ(hostWasAsked("ShowAdvertise"), !c.rateAsked) << "level " << c.level;
    }
}

TEST_F(MapEventsTest, BackKeyOpensTheExitPromptOtherKeysNothing) {
    openMap(1);
    // The other key goes first, while no prompt is open, so the 0 shows that it opened nothing.
    pressKey(fw::KeyCode::Menu);
    EXPECT_EQ(shown<ExitGame>(runningScene()), 0);
    pressKey(fw::KeyCode::Back);
    EXPECT_EQ(shown<ExitGame>(runningScene()), 1);
}

TEST_F(MapEventsTest, EverySecondTheCampaignIsCheckedAndAPendingInstallRewardAnnounced) {
    constexpr int kNow = 1000000;
    GameDataManager::getInstance()->serverTime = -1;
    // The saved time lies 400,000 ahead of the first known server time, where the campaign is
    // offered, and 200,000 ahead of the later one, where it is not.
    fw::SettingsStore::getInstance()->setDoubleForKey("activityTime", kNow + 400000);
    openMap(1);
    fw::Node* campaign = topBarNode(ChooseMissionScene::kCampaignButton);
    stepSeconds(1);
    EXPECT_FALSE(campaign->isVisible()) << "not offered while the server time is unknown";
    GameDataManager::getInstance()->serverTime = kNow;
    stepSeconds(1);
    EXPECT_TRUE(campaign->isVisible());
    GameDataManager::getInstance()->serverTime = kNow + 200000;
    // No time is stepped between this event and the check, so the button must react to the event
    // itself and not to the next one-second tick.
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("updateSpecialBonus");
    EXPECT_FALSE(campaign->isVisible()) << "checked at once on the event";
    EXPECT_TRUE(promptTips().empty());
    // Set while the map is open; the next tick must clear the flag and announce the reward once.
    User::Instance()->installAwardPending = true;
    stepSeconds(1);
    EXPECT_FALSE(User::Instance()->installAwardPending);
    ASSERT_EQ(promptTips().size(), 1u);
    EXPECT_TRUE(isCoinsTip(promptTips()[0]));
}

TEST_F(MapEventsTest, HostResultsGetTheirReactions) {
    openMap(1);
    takeHostCalls();
    // Entering the map already asked for "CacheVideoAds", so the list is cleared to make the later
    // match come from the result sent below.
    hostCalls.clear();
    dataBack(OperationResult::kRewardVideo, OperationResult::kVideoWatched, 1);
    ASSERT_EQ(promptTips().size(), 1u);
    EXPECT_TRUE(isChipsTip(promptTips()[0])) << promptTips()[0];
    // A video without a reward shows no tip, but makes the map ask the host to load another.
    dataBack(OperationResult::kRewardVideo, OperationResult::kVideoNotRewarded, 0);
    takeHostCalls();
    EXPECT_TRUE(hostWasAsked("CacheVideoAds"));
    // None of these three results may add a tip, so the count stays at the one from the watched
    // video; 42 is an operation the map does not react to.
    dataBack(OperationResult::kInstallReward, 0, 1);
    dataBack(OperationResult::kRewardVideo, OperationResult::kVideoAvailable, 1);
    dataBack(42, 1, 1);
    EXPECT_EQ(promptTips().size(), 1u);
    // The 100 chips of the new profile and these 4,400 make the 4,500 that the counter must reach.
    User::Instance()->addChips(4400, "test");
    dataBack(OperationResult::kPurchase, 15, 1);
    // The counter runs up to its new value over about a second, so it is read just after that.
    stepSeconds(1.05);
    EXPECT_EQ(text(TopBar::kChips), "4,500");
}

TEST_F(MapEventsTest, TopBarShowsTheProfileAndCountsToNewValues) {
    User* user = User::Instance();
    user->level = 7;
    openMap(1);
    EXPECT_EQ(text(TopBar::kChips), "100");
    EXPECT_EQ(text(TopBar::kCoins), "10,000");
    EXPECT_EQ(text(TopBar::kPowerUps), std::to_string(user->getProp()));
    EXPECT_EQ(text(TopBar::kLevel), "Lv.7");
    user->coins = 12500;
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("updateUserData");
    stepSeconds(0.5);
    // Drops the comma before parsing: "11,250" becomes 11250. Index 2 is right because values
    // between 10,000 and 12,500 have five digits.
    const int halfway = std::stoi(text(TopBar::kCoins).erase(2, 1));
    EXPECT_GT(halfway, 10000);
    EXPECT_LT(halfway, 12500);
    // Brings the total to 1.05 s, by when the count must have reached its exact end value.
    stepSeconds(0.55);
    EXPECT_EQ(text(TopBar::kCoins), "12,500");
}

TEST_F(MapEventsTest, TopBarButtonsClickAndOpenTheirScreens) {
    struct Case {
        int tag;
        // A plain function pointer is enough because the lambdas capture nothing. The last two
        // cases ignore the map and search the running scene, where their popups are counted.
        int (*opened)(fw::Node* map);
    };
    const Case cases[] = {
        {23, [](fw::Node* map) { return shown<Shopping>(map); }},
        {25, [](fw::Node* map) { return shown<Shopping>(map); }},
        {26, [](fw::Node* map) { return shown<Shopping>(map); }},
        {19, [](fw::Node* map) { return shown<SkinShopping>(map); }},
        {15, [](fw::Node* map) { return shown<HeadIconScene>(map); }},
        {27, [](fw::Node*) { return shown<SettingsPopup>(runningScene()); }},
        {97, [](fw::Node*) { return shown<EarnPrompt>(runningScene()); }},
    };
    for (const Case& c : cases) {
        // A new map for each button keeps a popup opened by one case from being counted in the
        // next.
        openMap(1);
        // Cleared after opening the map and before the press, so exactly one click sound must come
        // from the button.
        clearRecordedAudioCalls();
        press(topBarNode(c.tag));
        EXPECT_EQ(effectsPlayed("click.mp3"), 1) << c.tag;
        EXPECT_EQ(c.opened(map()), 1) << c.tag;
    }
}

TEST_F(MapEventsTest, CampaignAndDailyLuckyOpenOnceAndClose) {
    openMap(1);
    // Called twice in a row to show that a second request while the popup is open adds no second
    // one.
    map()->openCompaign(nullptr);
    map()->openCompaign(nullptr);
    EXPECT_EQ(shown<CampaignPopup>(map()), 1);
    map()->dailyLucky();
    map()->dailyLucky();
    EXPECT_EQ(shown<DailyLuckyPopup>(map()), 1);
    dataBack(OperationResult::kPurchase, 12, 1);
    // Gives the popups time to close before they are counted.
    stepSeconds(1);
    EXPECT_EQ(shown<CampaignPopup>(map()), 0) << "a purchase result closes the popups";
    EXPECT_EQ(shown<DailyLuckyPopup>(map()), 0);
    // Shows that the guard against a second popup is lifted by closing, and does not last for the
    // life of the map.
    map()->dailyLucky();
    EXPECT_EQ(shown<DailyLuckyPopup>(map()), 1) << "a closed popup can open again";
}

TEST_F(MapEventsTest, NewPlayersMapShowsTheGuideInsteadOfTheDailyLucky) {
    fw::SettingsStore::getInstance()->setIntegerForKey("guideIndex", 0);
    // The profile object is dropped after the setting is written, so the next User::Instance()
    // starts from the saved index 0 and not from values held in memory.
    User::destroyInstance();
    openMap(1, true);
    EXPECT_TRUE(GuideManager::getInstance()->guideOverlay);
    EXPECT_EQ(shown<DailyLuckyPopup>(map()), 0);
}

TEST_F(MapEventsTest, DailyLuckyOpensOnAboutThreeMapsInTen) {
    constexpr int kMaps = 60;
    int offers = 0;
    for (int i = 0; i < kMaps; ++i) {
        // Moves the clock on by seven seconds before each map, so the 60 maps open at different
        // times.
        fw::Clock::advanceMicros(7 * 1000000LL);
        openMap(1, true);
        offers += shown<DailyLuckyPopup>(map());
    }
    // Three in ten of 60 maps is 18. The limits are 60 * 15 / 100 = 9 and 60 * 45 / 100 = 27, both
    // excluded, so 10 to 26 offers pass.
    EXPECT_GT(offers, kMaps * 15 / 100);
    EXPECT_LT(offers, kMaps * 45 / 100);
}

}  // namespace
}  // namespace fwtest
