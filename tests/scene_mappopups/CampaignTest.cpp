// The campaign's five-day cycle on the map's button and countdown, and the campaign and daily
// lucky popups with their purchases and closing.
#include <gtest/gtest.h>

#include "MapPopupsTest.h"
#include "framework/base/RefPtr.h"
#include "framework/platform/SettingsStore.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/Text.h"
#include "scenes/map/CampaignCycle.h"
#include "scenes/map/CampaignPopup.h"
#include "scenes/map/DailyLuckyPopup.h"

namespace fwtest {
namespace {

// Checks the campaign cycle against server times passed in by hand, then the two purchase popups
// by tapping them. The cycle's end is the static CampaignCycle::activityTime, which is also kept
// in the settings store, so each cycle test sets or loads it before calling setUpOnMap or
// refreshOnMap. The popup tests open a popup on the fixture's scene, let it grow in, tap it and
// read back the recorded host calls and sound effects. Those records are emptied just before a
// step whose calls or sounds are compared exactly.
constexpr int kDay = 86400;
// A server time of late 2025 in the server's simplified second count.
constexpr int kServerNow = 1750000000;

class CampaignTest : public MapPopupsTest {
protected:
    void SetUp() override {
        MapPopupsTest::SetUp();
        button = fw::ui::Button::create("buy_yellow.png");
        countdown = fw::ui::Text::create("", "res/harvest.ttf", 20);
        // The scene keeps both nodes alive; the fixture holds plain pointers to them.
        scene()->addChild(button);
        scene()->addChild(countdown);
    }
    double storedActivityTime() {
        // Reopened, so that only what was flushed is read.
        fw::SettingsStore::destroyInstance();
        // The default of -1 tells a key that was never stored from a stored 0.
        return fw::SettingsStore::getInstance()->getDoubleForKey("activityTime", -1);
    }
    fw::ui::Button* button = nullptr;
    fw::ui::Text* countdown = nullptr;
};

TEST_F(CampaignTest, CountdownToTheFifthDayIsShownOnlyBeyondFourDaysLeft) {
    struct Case {
        int secondsLeft;
        const char* text;  // empty: countdown and button hidden
    };
    // The text counts what is left beyond four days, rounded up to whole hours. 4 days and 1
    // second gives 0D1H, and 5 days less 1 second leaves 23:59:59, which becomes 24 hours and so
    // 1D0H. Exactly four days still shows 0D0H; one second less hides both nodes.
    const Case cases[] = {
        {4 * kDay + kDay / 2, "0D12H"},
        {4 * kDay + 1, "0D1H"},
        {4 * kDay, "0D0H"},
        {5 * kDay, "1D0H"},
        {5 * kDay - 1, "1D0H"},
        {4 * kDay + 3600, "0D1H"},
        {4 * kDay - 1, ""},
        {-5, ""},
    };
    for (const Case& c : cases) {
        CampaignCycle::activityTime = kServerNow + c.secondsLeft;
        // Both nodes are shown again for each case, since an earlier case may have hidden them.
        button->setVisible(true);
        countdown->setVisible(true);
        countdown->setString("");
        CampaignCycle::setUpOnMap(button, countdown, kServerNow);
        const bool shown = c.text[0] != '\0';
        EXPECT_EQ(countdown->getString(), c.text) << c.secondsLeft;
        EXPECT_EQ(countdown->isVisible(), shown) << c.secondsLeft;
        EXPECT_EQ(button->isVisible(), shown) << c.secondsLeft;
    }
    CampaignCycle::activityTime = kServerNow + 4 * kDay + kDay / 2;
    // The same cycle would read 0D12H at a known time, so the empty text comes from the unknown
    // server time alone.
    EXPECT_EQ(CampaignCycle::countdownText(CampaignCycle::kUnknownServerTime), "");
}

TEST_F(CampaignTest, AtFourAndAHalfDaysTheButtonStaysOfferedForAnotherDayAndAHalf) {
    CampaignCycle::activityTime = kServerNow + 4 * kDay + kDay / 2;
    CampaignCycle::setUpOnMap(button, countdown, kServerNow);
    EXPECT_EQ(countdown->getString(), "0D12H");
    // A day and a half later exactly 3 of the 4.5 days are left, the last moment at which
    // refreshOnMap offers the button. This limit is lower than that of setUpOnMap, which hides the
    // button below four days.
    const int lastOffered = kServerNow + kDay + kDay / 2;
    CampaignCycle::refreshOnMap(button, countdown, lastOffered);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isScheduled(CampaignCycle::kWiggleKey));
    CampaignCycle::refreshOnMap(button, countdown, lastOffered + 1);
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(countdown->isVisible());
    // The wiggle has to stop together with the offer, or it would go on turning a hidden button.
    EXPECT_FALSE(button->isScheduled(CampaignCycle::kWiggleKey));
    // Not yet over: no new cycle.
    EXPECT_EQ(CampaignCycle::activityTime, kServerNow + 4 * kDay + kDay / 2);
}

TEST_F(CampaignTest, ACycleOneSecondPastIsFollowedByANewOneThatIsOfferedAtTheNextCheck) {
    CampaignCycle::activityTime = kServerNow - 1;
    CampaignCycle::refreshOnMap(button, countdown, kServerNow);
    EXPECT_FALSE(button->isVisible());
    // 432000 seconds are five days, counted from the server time of this check and not from the
    // old end.
    EXPECT_EQ(CampaignCycle::activityTime, kServerNow + 432000);
    EXPECT_EQ(storedActivityTime(), kServerNow + 432000.0);
    // The check that starts a cycle leaves the button hidden; the next one finds almost five days
    // left and shows it.
    CampaignCycle::refreshOnMap(button, countdown, kServerNow + 1);
    EXPECT_TRUE(button->isVisible());
    // The button wiggles every four seconds and comes back straight.
    stepSeconds(4.1);
    EXPECT_NE(button->getRotation(), 0.0f);
    // 4.5 seconds after the button appeared the wiggle is over, so it lasts at most half a second.
    stepSeconds(0.4);
    EXPECT_FLOAT_EQ(button->getRotation(), 0.0f);
}

TEST_F(CampaignTest, WithoutAStoredCycleTheFirstKnownServerTimeStartsOne) {
    CampaignCycle::loadActivityTime();
    EXPECT_EQ(CampaignCycle::activityTime, 0);
    // An unknown time must not start a cycle, because its end would be reckoned from a meaningless
    // moment.
    CampaignCycle::refreshOnMap(button, countdown, CampaignCycle::kUnknownServerTime);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(storedActivityTime(), -1) << "no cycle without the server time";
    CampaignCycle::refreshOnMap(button, countdown, kServerNow);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(storedActivityTime(), kServerNow + 432000.0);
    CampaignCycle::refreshOnMap(button, countdown, kServerNow + 1);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(countdown->isVisible()) << "the countdown waits for the next map";
    // The next map reads the stored cycle back and counts 23:59:59 up to a whole day.
    CampaignCycle::activityTime = 0;
    // The static was zeroed first, so a correct text below can only come from the stored value.
    CampaignCycle::loadActivityTime();
    countdown->setVisible(true);
    CampaignCycle::setUpOnMap(button, countdown, kServerNow + 1);
    EXPECT_EQ(countdown->getString(), "1D0H");
}

using CampaignPopupTest = MapPopupsTest;

TEST_F(CampaignPopupTest, GrowsInAndBuysEachPack) {
    CampaignPopup* popup = CampaignPopup::open(scene());
    fw::Node* picture = popup->getChildByTag(CampaignPopup::kPictureTag);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPosition(), fw::Vec2(669, 340));
    EXPECT_FLOAT_EQ(picture->getScale(), 0.1f);
    // The picture needs this time to reach full size, and the taps below aim at its children's
    // final places.
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(picture->getScale(), 1.0f);
    takeHostCalls();
    // The tags of the pack buttons are the item numbers handed to the host. Three taps in a row
    // also show that buying does not close the popup by itself.
    for (int item : {12, 13, 14})
        tapNode(picture->getChildByTag(item));
    EXPECT_EQ(takeHostCalls(), (std::vector<std::string>{"IAPPay 12", "IAPPay 13", "IAPPay 14"}));
    EXPECT_EQ(takeEffects().size(), 3u);
}

TEST_F(CampaignPopupTest, TheCloseButtonShrinksThePictureAndFreesIt) {
    bool forgotten = false;
    CampaignPopup* popup = CampaignPopup::open(scene());
    popup->setOnClosed([&forgotten] { forgotten = true; });
    stepSeconds(0.5);
    fw::Node* picture = popup->getChildByTag(CampaignPopup::kPictureTag);
    // The close button is found as the picture's last child, so this relies on the order in which
    // the children are added.
    fw::Node* close = picture->getChildren().back();
    takeEffects();
    tapNode(close);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"close_menu.mp3"});
    // At 0.45 seconds the popup is still shrinking and attached; by 0.55 it has to be gone.
    // Changing the length of the animation means changing both steps.
    stepSeconds(0.45);
    EXPECT_EQ(popup->getParent(), scene());
    stepSeconds(0.1);
    EXPECT_TRUE(forgotten);
    EXPECT_EQ(scene()->getChildrenCount(), 1u);
    // Closing also drops the picture's texture from the cache, so it does not stay in memory after
    // the popup.
    EXPECT_EQ(fw::TextureCache::getInstance()->getTextureForKey(CampaignPopup::kPicture), nullptr);
}

TEST_F(CampaignPopupTest, TouchesUnderThePopupAreSwallowedAndAPurchaseAnswerClosesIt) {
    bool pressedBelow = false;
    auto* below = fw::ui::Button::create("buy_yellow.png");
    below->setPosition(60, 60);
    below->addClickEventListener([&pressedBelow](fw::Ref*) { pressedBelow = true; });
    scene()->addChild(below);
    // Held, so that its parent can still be asked for after it has left the scene.
    fw::RefPtr<CampaignPopup> popup(CampaignPopup::open(scene()));
    tap(fw::Vec2(60, 60));
    EXPECT_FALSE(pressedBelow);
    popup->close();
    // A second close while the first is running must do no harm: the popup still leaves once, on
    // time.
    popup->close();
    EXPECT_TRUE(popup->isClosing());
    stepSeconds(0.55);
    EXPECT_EQ(popup->getParent(), nullptr);
    // The same tap now gets through, which shows that it was the popup that stopped the first one.
    tap(fw::Vec2(60, 60));
    EXPECT_TRUE(pressedBelow);
}

using DailyLuckyTest = MapPopupsTest;

TEST_F(DailyLuckyTest, TheOfferBuysItsPackAndItsCloseButtonRemovesIt) {
    bool forgotten = false;
    // Holding the popup also keeps its offer button readable after both have left the scene.
    fw::RefPtr<DailyLuckyPopup> popup(DailyLuckyPopup::open(scene()));
    popup->setOnClosed([&forgotten] { forgotten = true; });
    fw::ui::Button* offer = popup->getOffer();
    EXPECT_EQ(offer->getPosition(), fw::Vec2(667, 425));
    EXPECT_EQ(offer->getLocalZOrder(), DailyLuckyPopup::kOfferZOrder);
    stepSeconds(0.5);
    takeHostCalls();
    tapNode(offer);
    EXPECT_EQ(takeHostCalls(), std::vector<std::string>{"IAPPay 15"});
    takeEffects();
    // The close button is a child of the offer button, so its tap must not count as a press on the
    // offer around it.
    tapNode(offer->getChildren().back());
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"click.mp3"});
    EXPECT_TRUE(takeHostCalls().empty()) << "the close button buys nothing";
    stepSeconds(0.55);
    EXPECT_FLOAT_EQ(offer->getScale(), 0.0f);
    EXPECT_TRUE(forgotten);
    EXPECT_EQ(popup->getParent(), nullptr);
}

}  // namespace
}  // namespace fwtest
