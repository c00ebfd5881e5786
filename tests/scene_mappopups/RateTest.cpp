// The rate popup (stars, submitting, declining, later, closing), the thank-you popup and the
// rate reward paid on the next return to the foreground.
#include <gtest/gtest.h>

#include "MapPopupsTest.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerCustom.h"
#include "framework/base/RefPtr.h"
#include "framework/platform/SettingsStore.h"
#include "framework/scene/Scene.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutRoot.h"
#include "popups/PromptTip.h"
#include "profile/User.h"
#include "scenes/map/RatePopup.h"
#include "scenes/map/RateReward.h"
#include "scenes/map/RateThanksPopup.h"
#include "shell/AppDelegate.h"

namespace fwtest {
namespace {

// Follows a rating from the offer to the reward. The popup's buttons set flags in the settings
// store, submitting leads to the thank-you popup or a call to the host, and a later return to the
// foreground pays the coins and clears the award flag. The tests tap buttons by tag, step time so
// that growing and closing finish, and then look at the flags, the scene's children and the
// recorded calls. Where saving matters, the store is dropped first and read again.
class RateTest : public MapPopupsTest {
protected:
    RatePopup* openGrown() {
        RatePopup* popup = RatePopup::open(scene());
        stepSeconds(0.5);
        return popup;
    }
    static bool flag(const char* key) {
        // This reads whatever store is current, so it proves a save only after destroyInstance().
        return fw::SettingsStore::getInstance()->getBoolForKey(key, false);
    }
    void tapPanelButton(RatePopup* popup, int tag) { tapNode(popup->getButton(tag)); }
    template <class T>
    T* popupOnScene() const {
        // Searches all direct children, since a popup need not be the last one, and gives the
        // first of the type or null.
        for (fw::Node* child : scene()->getChildren()) {
            if (auto* popup = dynamic_cast<T*>(child)) return popup;
        }
        return nullptr;
    }
};

TEST_F(RateTest, IsOfferedAboveLevelTwoUntilRatedDeclinedOrPostponed) {
    auto* store = fw::SettingsStore::getInstance();
    EXPECT_FALSE(RatePopup::isDue(2));
    EXPECT_TRUE(RatePopup::isDue(3));
    store->setBoolForKey("rateLater", true);
    EXPECT_FALSE(RatePopup::isDue(30));
    // Cleared again so that the next check depends on isShowRate alone.
    store->setBoolForKey("rateLater", false);
    // Despite its name, a true value means the popup is not to be offered again.
    store->setBoolForKey("isShowRate", true);
    EXPECT_FALSE(RatePopup::isDue(30));
}

TEST_F(RateTest, OpensOverTheMapAndShowsTheChosenStars) {
    // Opened without stepping time, so the starting scale of 0.1 can still be seen.
    RatePopup* popup = RatePopup::open(scene());
    EXPECT_EQ(popup->getLocalZOrder(), RatePopup::kZOrder);
    EXPECT_EQ(popup->getPanel()->getPosition(), fw::Vec2(667, 375));
    EXPECT_FLOAT_EQ(popup->getPanel()->getScale(), 0.1f);
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(popup->getPanel()->getScale(), 1.0f);
    // Counts the visible star pictures, tags 20 to 24, with each visible one adding 1.
    auto shownStars = [popup] {
        int shown = 0;
        for (int i = 0; i < 5; ++i)
            shown += popup->getPanel()->getChildByTag(20 + i)->isVisible();
        return shown;
    };
    EXPECT_EQ(shownStars(), 0);
    // Star buttons are tagged from 10, so 12 chooses three stars, and the third picture is 20 + 2
    // = 22.
    tapPanelButton(popup, 12);
    EXPECT_EQ(popup->getRateStars(), 3);
    EXPECT_EQ(shownStars(), 3);
    EXPECT_TRUE(popup->getPanel()->getChildByTag(22)->isVisible());
    // Going down from three stars to one must also hide the pictures shown before.
    tapPanelButton(popup, 10);
    EXPECT_EQ(popup->getRateStars(), 1);
    EXPECT_EQ(shownStars(), 1);
    EXPECT_TRUE(popup->getPanel()->getChildByTag(20)->isVisible());
}

TEST_F(RateTest, SubmittingWithoutAStarDoesNothing) {
    RatePopup* popup = openGrown();
    EXPECT_FALSE(popup->getButton(RatePopup::kSubmitTag)->isBright()) << "looks unavailable";
    takeEffects();
    tapPanelButton(popup, RatePopup::kSubmitTag);
    // Longer than the 0.55 seconds other tests allow for closing, so a popup that had wrongly
    // begun to close would be gone by now.
    stepSeconds(1);
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_FALSE(flag("isShowRate"));
    EXPECT_FALSE(flag("getRateAward"));
    EXPECT_EQ(popup->getParent(), scene());
    EXPECT_FALSE(popup->isClosing());
}

TEST_F(RateTest, ModestRatingsAreThankedGoodOnesGoToTheStoreAndBothArePaidOnce) {
    struct Case {
        int stars;
        bool thanked;
    };
    // The map's own check, heard as the map hears it.
    auto* listener = fw::EventListenerCustom::create(
        "applicationWillEnterForeground",
        [this](fw::EventCustom*) { RateReward::checkOnForeground(scene()); });
    // Tied to the scene node, as the callback pays into and shows its tip on that scene.
    fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, scene());
    for (const Case c : {Case{3, true}, Case{4, false}, Case{5, false}, Case{1, true}}) {
        SCOPED_TRACE(c.stars);
        // The previous case left this flag set, so each case begins as not yet rated.
        fw::SettingsStore::getInstance()->setBoolForKey("isShowRate", false);
        RatePopup* popup = openGrown();
        // Stars count from 1 and tags from the first star, so three stars tap kFirstStarTag + 2.
        tapPanelButton(popup, RatePopup::kFirstStarTag + c.stars - 1);
        takeHostCalls();
        tapPanelButton(popup, RatePopup::kSubmitTag);
        // Both flags are expected right after the tap, before the popup has finished closing.
        EXPECT_TRUE(flag("isShowRate"));
        EXPECT_TRUE(flag("getRateAward"));
        stepSeconds(0.55);
        EXPECT_EQ(popupOnScene<RatePopup>(), nullptr);
        RateThanksPopup* thanks = popupOnScene<RateThanksPopup>();
        // One and three stars bring the thank-you, four and five the host call, and never both.
        EXPECT_EQ(thanks != nullptr, c.thanked);
        EXPECT_EQ(takeHostCalls(), c.thanked ? std::vector<std::string>{}
                                             : std::vector<std::string>{"OpenOtherApp 1"});
        if (thanks != nullptr) {
            tapNode(thanks->getButton(RateThanksPopup::kOkTag));
            stepSeconds(0.55);
            EXPECT_EQ(popupOnScene<RateThanksPopup>(), nullptr);
        }
        // Read afresh in each case, because the earlier cases have already added their 1000 coins.
        const int coins = User::Instance()->coins;
        AppDelegate app;
        app.applicationWillEnterForeground();
        EXPECT_EQ(User::Instance()->coins, coins + 1000);
        EXPECT_FALSE(flag("getRateAward"));
        PromptTip* tip = popupOnScene<PromptTip>();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getNoticeEvent(), "updateUserData");
        // Removed so that a tip found after the second return could only be a new one.
        tip->removeFromParent();
        // The first return cleared getRateAward, so this one must neither pay nor show a tip.
        app.applicationWillEnterForeground();
        EXPECT_EQ(User::Instance()->coins, coins + 1000) << "paid once";
        EXPECT_EQ(popupOnScene<PromptTip>(), nullptr);
        // The cleared flag and the coins were saved together.
        fw::SettingsStore::destroyInstance();
        EXPECT_EQ(fw::SettingsStore::getInstance()->getIntegerForKey("coins"), coins + 1000);
        EXPECT_FALSE(flag("getRateAward"));
    }
}

TEST_F(RateTest, DecliningPostponingAndClosingSetTheirFlags) {
    struct Case {
        int button;
        const char* sound;
        bool isShowRate;
        bool rateLater;
    };
    // Declining and closing both end the offers for good, while "later" sets only its own flag.
    // Closing differs from declining in its sound.
    const Case cases[] = {{RatePopup::kNeverTag, "click.mp3", true, false},
                          {RatePopup::kLaterTag, "click.mp3", false, true},
                          {RatePopup::kCloseTag, "close_menu.mp3", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Fetched inside the loop because the store is destroyed further down, and a pointer kept
        // from the previous case would dangle.
        auto* store = fw::SettingsStore::getInstance();
        store->setBoolForKey("isShowRate", false);
        store->setBoolForKey("rateLater", false);
        RatePopup* popup = openGrown();
        // Drops the sounds of opening, so the comparison below sees only the tap.
        takeEffects();
        tapPanelButton(popup, c.button);
        EXPECT_EQ(takeEffects(), std::vector<std::string>{c.sound});
        stepSeconds(0.55);
        EXPECT_EQ(popupOnScene<RatePopup>(), nullptr);
        fw::SettingsStore::destroyInstance();
        EXPECT_EQ(flag("isShowRate"), c.isShowRate);
        EXPECT_EQ(flag("rateLater"), c.rateLater);
        // Only submitting earns the reward.
        EXPECT_FALSE(flag("getRateAward"));
    }
}

TEST_F(RateTest, TheThankYouClosesByEitherButton) {
    for (int button : {RateThanksPopup::kOkTag, RateThanksPopup::kCloseTag}) {
        // The reference keeps the popup alive once the scene lets go of it, so its parent can
        // still be read at the end.
        fw::RefPtr<RateThanksPopup> thanks(RateThanksPopup::open(scene()));
        EXPECT_EQ(thanks->getLocalZOrder(), RateThanksPopup::kZOrder);
        stepSeconds(0.5);
        takeEffects();
        tapNode(thanks->getButton(button));
        // Here the close button plays the same click as OK, unlike the close button of the rate
        // popup.
        EXPECT_EQ(takeEffects(), std::vector<std::string>{"click.mp3"});
        stepSeconds(0.55);
        EXPECT_EQ(thanks->getParent(), nullptr);
    }
}

}  // namespace
}  // namespace fwtest
