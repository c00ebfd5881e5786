// The shop over a running scene: tabs, power-up bundles bought with coins, purchases through the
// host and their answers, closing, and the purchase listener leaving other screens' alone.
#include <gtest/gtest.h>

#include "PopupTest.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/scene/Scene.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Text.h"
#include "popups/ChangeCoins.h"
#include "popups/Shopping.h"
#include "profile/User.h"
#include "shell/CFunctionalManager.h"
#include "shell/OperationResult.h"

namespace fwtest {
namespace {

// Drives the shop as a player and a host would: taps go to children found by tag, and purchase
// answers go in through CFunctionalManager, which raises the "adVideo" event the shop listens to.
// The checks then read panel visibility, labels, the User profile, the sounds played and the calls
// the host received. The shop changes the shared User instance, so tests compare with values read
// beforehand or set by themselves. openShop comes first in a test and leaves the sound record
// empty, so a later takeSounds reports only what the test itself caused.
class ShoppingTest : public PopupTest {
protected:
    Shopping* openShop() {
        Shopping* shop = Shopping::create();
        scene()->addChild(shop);
        stepSeconds(0.6);  // grown in
        takeSounds();
        return shop;
    }
    fw::Node* panel(Shopping* shop, int tag) { return shop->getShopNode()->getChildByTag(tag); }
    fw::Node* propButton(Shopping* shop, int tag) {
        return findByTagPath(shop->getShopNode(), {Shopping::kPropsPanel, tag});
    }
    // A label's tag is not its power-up's id: label 1 shows power-up 2, label 8 shows 9 and label
    // 0 shows 12. A tag that finds no text gives "missing", so the comparison fails readably
    // instead of dereferencing null.
    std::string propLabel(Shopping* shop, int index) {
        auto* label = dynamic_cast<fw::ui::Text*>(
            findByTagPath(shop->getShopNode(), {Shopping::kPropsPanel, index}));
        return label ? label->getString() : "missing";
    }
    // Reads the shop's parent, so a test that expects the shop to be removed must hold its own
    // reference to it.
    bool isOpen(Shopping* shop) { return shop->getParent() == scene(); }
};

TEST_F(ShoppingTest, CoinBundlesAtTheirPriceAndOneCoinShort) {
    // The added map holds power-up id and amount; an id left out is expected to stay unchanged.
    struct Case {
        int button, coins;
        bool bought;
        User::Props added;
    };
    // Each bought row starts with exactly the price, so the balance must end at 0. 4999 and 17999
    // are one coin short of bundles 11 and 14.
    const Case cases[] = {
        {11, 5000, true, {{2, 1}, {3, 1}, {6, 1}}},
        {11, 4999, false, {}},
        {12, 12000, true, {{2, 3}, {3, 3}, {6, 3}}},
        {13, 15000, true, {{5, 2}, {4, 2}, {7, 2}, {8, 2}}},
        {14, 18000, true, {{5, 3}, {4, 3}, {7, 3}, {8, 3}}},
        {14, 17999, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        User* user = User::Instance();
        user->coins = c.coins;
        // Power-ups pile up from case to case because the user is shared, so the baseline is
        // copied afresh in each pass.
        const User::Props before = user->props;
        Shopping* shop = openShop();
        shop->choiceProps(nullptr);
        // Counting has to start before the tap, or the refresh it causes would be missed.
        int* refreshes = countEvents("updateUserData");
        tapNode(propButton(shop, c.button));
        EXPECT_EQ(takeSounds(), std::vector<std::string>{"click.mp3"});
        EXPECT_EQ(user->coins, c.bought ? 0 : c.coins);
        for (int id = User::kFirstPropId; id <= User::kLastPropId; ++id) {
            const int added = c.added.count(id) ? c.added.at(id) : 0;
            EXPECT_EQ(user->getProp(id), before.at(id) + added) << "power-up " << id;
        }
        EXPECT_EQ(*refreshes, c.bought ? 1 : 0);
        // Short of coins, the shop shows where to get them.
        EXPECT_EQ(panel(shop, Shopping::kCoinsPanel)->isVisible(), !c.bought);
        EXPECT_EQ(panel(shop, Shopping::kPropsPanel)->isVisible(), c.bought);
        // Gives the label time to reach its new number before it is read.
        stepSeconds(0.5);
        if (c.bought) {
            // Label 1 stands for power-up 2, which bundles 11 and 12 raise; after 13 and 14 it
            // must still show the old amount.
            EXPECT_EQ(propLabel(shop, 1), std::to_string(user->getProp(2)));
        }
        shop->removeFromParent();
    }
}

TEST_F(ShoppingTest, TabsShowTheirPanelAndOnlyPressesClick) {
    Shopping* shop = openShop();
    // Calling the handler directly switches the tab without a click sound; only the taps below
    // make one. Starting on the power-ups also means that each tap in the loop really changes the
    // tab.
    shop->choiceProps(nullptr);
    EXPECT_TRUE(takeSounds().empty());
    const std::pair<int, int> tabs[] = {{Shopping::kChipsTab, Shopping::kChipsPanel},
                                        {Shopping::kCoinsTab, Shopping::kCoinsPanel},
                                        {Shopping::kPropsTab, Shopping::kPropsPanel}};
    for (const auto& [tab, shown] : tabs) {
        tapNode(shop->getShopNode()->getChildByTag(tab));
        EXPECT_EQ(takeSounds(), std::vector<std::string>{"click.mp3"});
        for (const auto& [other, otherPanel] : tabs) {
            EXPECT_EQ(panel(shop, otherPanel)->isVisible(), otherPanel == shown);
            auto* button = dynamic_cast<fw::ui::Button*>(shop->getShopNode()->getChildByTag(other));
            // Exactly the chosen tab is bright, so the loop also proves that the tab chosen before
            // was dimmed again.
            EXPECT_EQ(button->isBright(), other == tab);
        }
    }
}

TEST_F(ShoppingTest, PackButtonsAskTheHostForTheirItem) {
    Shopping* shop = openShop();
    // Drops whatever the host was asked while the shop opened, so the list compared at the end
    // holds the three purchases alone.
    host.takeCalls();
    shop->choiceChips(nullptr);
    tapNode(findByTagPath(shop->getShopNode(), {Shopping::kChipsPanel, 3}));
    shop->choiceCoins(nullptr);
    tapNode(findByTagPath(shop->getShopNode(), {Shopping::kCoinsPanel, 11}));
    shop->choiceProps(nullptr);
    tapNode(propButton(shop, Shopping::kLargePropPack));
    EXPECT_EQ(host.takeCalls(), (std::vector<std::string>{"IAPPay 3", "IAPPay 11", "IAPPay 17"}));
}

TEST_F(ShoppingTest, PropPackPurchaseKeepsTheShopOpenAndCountsTheLabelsUp) {
    Shopping* shop = openShop();
    shop->choiceProps(nullptr);
    tapNode(propButton(shop, Shopping::kSmallPropPack));
    // Plays the host's answer for item 16 by hand. This item leaves the shop open, while item 3 in
    // the next test closes it.
    CFunctionalManager::getInstance()->processCommonOperResult(OperationResult::kPurchase, 16,
                                                               true);
    // Closing takes less than 0.6 s, so a shop still there after a full second is not on its way
    // out.
    stepSeconds(1.0);
    ASSERT_TRUE(isOpen(shop));
    User* user = User::Instance();
    EXPECT_EQ(user->getProp(9), 5);  // 1 at the start, 4 bought
    EXPECT_EQ(propLabel(shop, 8), "5");
    EXPECT_EQ(propLabel(shop, 0), std::to_string(user->getProp(12)));
}

TEST_F(ShoppingTest, OtherPurchaseClosesTheShopSilentlyAndFailuresChangeNothing) {
    Shopping* shop = openShop();
    // Removal from the scene would otherwise drop the last reference, and isOpen still reads the
    // shop afterwards.
    shop->retain();
    auto* manager = CFunctionalManager::getInstance();
    // A failed purchase, and a success of another kind with the same item number, must both leave
    // the shop alone.
    manager->processCommonOperResult(OperationResult::kPurchase, 3, false);
    manager->processCommonOperResult(OperationResult::kRewardVideo, 3, true);
    stepSeconds(1.0);
    EXPECT_TRUE(isOpen(shop));
    manager->processCommonOperResult(OperationResult::kPurchase, 3, true);
    stepSeconds(0.4);
    EXPECT_TRUE(isOpen(shop));  // still shrinking
    stepSeconds(0.2);
    EXPECT_FALSE(isOpen(shop));
    // A purchase closes the shop without the close_menu.mp3 that the close button plays.
    EXPECT_TRUE(takeSounds().empty());
    shop->release();
}

TEST_F(ShoppingTest, ClosingRemovesOnlyItsOwnPurchaseListener) {
    auto* events = fw::Director::getInstance()->getEventDispatcher();
    // Another open screen that also waits for host results.
    int* otherScreenHeard = countEvents("adVideo");
    Shopping* shop = openShop();
    // One listener is the counter above, the other is the shop's.
    EXPECT_EQ(events->countListeners("adVideo"), 2u);
    tapNode(shop->getShopNode()->getChildByTag(Shopping::kCloseButton));
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"close_menu.mp3"});
    stepSeconds(0.6);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    EXPECT_EQ(events->countListeners("adVideo"), 1u);
    // Sent after the shop has gone: the other listener must still hear it, exactly once.
    CFunctionalManager::getInstance()->processCommonOperResult(OperationResult::kPurchase, 3, true);
    EXPECT_EQ(*otherScreenHeard, 1);
}

TEST_F(ShoppingTest, ShopLeavingWithItsSceneStopsListening) {
    openShop();
    fw::Director::getInstance()->replaceScene(fw::Scene::create());
    // The scene change takes effect as frames run, and the old scene takes the shop with it.
    stepFrames(2);
    EXPECT_EQ(fw::Director::getInstance()->getEventDispatcher()->countListeners("adVideo"), 0u);
    // Nothing is expected here beyond surviving the call; a listener left behind would reach into
    // a destroyed shop.
    CFunctionalManager::getInstance()->processCommonOperResult(OperationResult::kPurchase, 3, true);
}

TEST_F(ShoppingTest, TouchesDoNotReachTheSceneBelow) {
    auto* below = fw::ui::Button::create();
    below->loadTextureNormal("popup_close.png");
    below->setPosition(fw::Vec2(40, 40));
    int presses = 0;
    below->addClickEventListener([&presses](fw::Ref*) { ++presses; });
    // Added before the shop, so the shop lies over it and gets the touch first.
    scene()->addChild(below);
    openShop();
    tap(fw::Vec2(40, 40));
    EXPECT_EQ(presses, 0);
}

TEST_F(ShoppingTest, ExchangeButtonOpensTheCoinExchangeOverTheShop) {
    Shopping* shop = openShop();
    tapNode(findByTagPath(shop->getShopNode(), {Shopping::kCoinsPanel, Shopping::kExchangeButton}));
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"click.mp3"});
    // Calling back() on an empty list is undefined, so the test stops here if nothing was opened.
    ASSERT_FALSE(shop->getChildren().empty());
    EXPECT_NE(dynamic_cast<ChangeCoins*>(shop->getChildren().back()), nullptr);
}

TEST_F(ShoppingTest, ScreenOverAPlainScene) {
    paintSeaside();
    User::Instance()->coins = 123456;
    Shopping* shop = openShop();
    // Answers the first visible panel's tag, or 0 when none is shown; it does not check that the
    // other two are hidden.
    const auto shownPanel = [&] {
        for (int tag : {Shopping::kCoinsPanel, Shopping::kChipsPanel, Shopping::kPropsPanel}) {
            if (panel(shop, tag)->isVisible()) return tag;
        }
        return 0;
    };
    EXPECT_EQ(shownPanel(), Shopping::kCoinsPanel);
    saveScreen("shop_coins");
    shop->choiceProps(nullptr);
    stepSeconds(0.5);
    EXPECT_EQ(shownPanel(), Shopping::kPropsPanel);
    saveScreen("shop_powerups");
    shop->choiceChips(nullptr);
    EXPECT_EQ(shownPanel(), Shopping::kChipsPanel);
    saveScreen("shop_chips");
}

}  // namespace
}  // namespace fwtest
