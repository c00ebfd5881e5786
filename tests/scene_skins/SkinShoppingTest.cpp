// The skin shop: prices and buttons per skin, buying with just enough coins or too few,
// choosing an owned skin, the slider's scroll and the close button.
#include "DressingTest.h"

#include "config/GameTheme.h"
#include "config/ThemeFactory.h"
#include "framework/platform/SettingsStore.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutRoot.h"
#include "popups/Shopping.h"
#include "popups/SkinShopping.h"
#include "profile/User.h"
#include "support/RecordedAudio.h"

namespace fwtest {
namespace {

class SkinShoppingTest : public DressingTest {
protected:
    SkinShopping* open() {
        auto* shop = SkinShopping::create();
        showOver(shop);
        return shop;
    }
    // Cells stand in the grid in the order of skin ids, so the id serves as the index. Buying or
    // choosing a skin rebuilds the grid, so a test looks the cell up again after a tap and keeps
    // no pointer across it.
    static fw::Node* cellOf(SkinShopping* shop, int sid) {
        return shop->contentNode->getChildren().at(static_cast<size_t>(sid));
    }
    // The cast is unchecked; it relies on the cell layout having a Button at this tag.
    static fw::ui::Button* buttonOf(SkinShopping* shop, int sid) {
        return static_cast<fw::ui::Button*>(
            cellOf(shop, sid)->getChildByTag(SkinShopping::kPriceTag));
    }
    // Compares frame pointers, not names. Both sides come from the shared frame cache, so the same
    // picture is the same object.
    static bool shows(fw::ui::Button* button, const char* frame) {
        return button->getRendererNormal()->getSpriteFrame() ==
               fw::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    }
    // Gives the shared sample the shop itself reads, so ownership changed by a purchase is seen
    // here at once.
    static const GameTheme* theme(int sid) {
        return static_cast<const GameTheme*>(ThemeFactory::instance->getSample(sid));
    }
};

TEST_F(SkinShoppingTest, EverySkinShowsItsPriceAndTheOneInUseOnlyItsMark) {
    // Set before the shop opens, because the cells are filled in for the skin in use at that time.
    User::Instance()->theme = 1;
    SkinShopping* shop = open();
    ASSERT_EQ(shop->contentNode->getChildrenCount(), 32u);
    // Thirty-two skins, four to a row, make eight rows. The extent and the 450 at which the grid
    // rests add up to 1920, or 240 for each row.
    EXPECT_EQ(shop->scrollExtent, 1470);
    // The free skin offers itself to be put on, though never bought.
    EXPECT_TRUE(shows(buttonOf(shop, 0), "Activate.png"));
    EXPECT_FALSE(buttonOf(shop, 1)->isVisible());
    EXPECT_TRUE(cellOf(shop, 1)->getChildByTag(SkinShopping::kInUseTag)->isVisible());
    EXPECT_FALSE(cellOf(shop, 5)->getChildByTag(SkinShopping::kInUseTag)->isVisible());
    // None of these skins has been bought, so each must show the picture for its own price.
    for (int sid = 2; sid < 32; ++sid) {
        EXPECT_TRUE(shows(buttonOf(shop, sid), SkinShopping::pricePicture(theme(sid)->price)))
            << sid;
    }
    // The fifth skin, the first row's left cell below, is where the grid puts it.
    EXPECT_EQ(cellOf(shop, 4)->getPosition(), fw::Vec2(114, -353));
    keepShot(drawRunningScene(), "skin_shop.png");
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(SkinShoppingTest, BuyingA5000CoinSkinWithExactly5000Coins) {
    // The exact price is the edge case: the purchase must go through and leave 0, not ask for one
    // coin more.
    User::Instance()->coins = 5000;
    ASSERT_EQ(theme(4)->price, 5000);
    SkinShopping* shop = open();
    // Clears the sounds made by opening, so the first recorded call below belongs to the tap.
    clearRecordedAudioCalls();
    tapNode(buttonOf(shop, 4));
    EXPECT_EQ(User::Instance()->coins, 0);
    EXPECT_TRUE(theme(4)->getAcivity());
    EXPECT_EQ(User::Instance()->theme, 4);
    // A purchase changes the coins and is announced once. Putting on an owned skin, further down,
    // raises no event.
    EXPECT_EQ(userDataEvents, 1);
    // The grid was rebuilt: the new skin is in use, and the choice is in the store already.
    EXPECT_FALSE(buttonOf(shop, 4)->isVisible());
    EXPECT_TRUE(cellOf(shop, 4)->getChildByTag(SkinShopping::kInUseTag)->isVisible());
    EXPECT_TRUE(shows(buttonOf(shop, 0), "Activate.png"));
    // The default of -1 is no skin's id, so a key that was not written cannot pass for a stored
    // choice.
    EXPECT_EQ(fw::SettingsStore::getInstance()->getIntegerForKey("theme", -1), 4);
    ASSERT_FALSE(recordedAudioCalls().empty());
    EXPECT_EQ(recordedAudioCalls().front().arguments.at(0), "click.mp3");
}

TEST_F(SkinShoppingTest, TooFewCoinsOpenTheShopOnItsCoinsTabAndTakeNothing) {
    // One coin short of the price, the largest balance that must still be refused.
    User::Instance()->coins = 4999;
    SkinShopping* shop = open();
    tapNode(buttonOf(shop, 4));
    EXPECT_EQ(User::Instance()->coins, 4999);
    EXPECT_FALSE(theme(4)->getAcivity());
    EXPECT_EQ(User::Instance()->theme, 0);
    EXPECT_EQ(userDataEvents, 0);
    // The coin shop is opened as a child of the skin shop and added last, so it is found at the
    // back. The checked cast turns any other last child into a clear failure.
    auto* coinShop = dynamic_cast<Shopping*>(shop->getChildren().back());
    ASSERT_NE(coinShop, nullptr);
    EXPECT_TRUE(coinShop->getShopNode()->getChildByTag(Shopping::kCoinsPanel)->isVisible());
    EXPECT_FALSE(coinShop->getShopNode()->getChildByTag(Shopping::kChipsPanel)->isVisible());
}

TEST_F(SkinShoppingTest, AnOwnedSkinIsPutOnWithoutPaying) {
    // Marks the skin as owned without a purchase. The balance is read rather than set, as only its
    // staying the same matters.
    theme(7)->setAcivity();
    const int coins = User::Instance()->coins;
    SkinShopping* shop = open();
    ASSERT_TRUE(shows(buttonOf(shop, 7), "Activate.png"));
    tapNode(buttonOf(shop, 7));
    EXPECT_EQ(User::Instance()->theme, 7);
    EXPECT_EQ(User::Instance()->coins, coins);
    // The skin worn before, number 0, has gone back to offering itself.
    EXPECT_TRUE(shows(buttonOf(shop, 0), "Activate.png"));
    EXPECT_EQ(userDataEvents, 0);
}

TEST_F(SkinShoppingTest, TheSliderAtItsEndLiftsTheGridByItsWholeExtent) {
    SkinShopping* shop = open();
    auto* slider =
        static_cast<fw::ui::Slider*>(shop->getPanel()->getChildByTag(SkinShopping::kSliderTag));
    slider->setPercent(100);
    shop->sliderCallBack(slider, fw::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
    // Full travel lifts the grid from 450 by the whole 1470, to 1920.
    EXPECT_EQ(shop->contentNode->getPositionY(), 450 + 1470);
    slider->setPercent(50);
    // Releasing the ball must not move the grid: the slider now stands at 50, yet the position
    // stays at 1920 until a percentage event arrives. That event then gives 450 + 1470 * 50 / 100
    // = 1185.
    shop->sliderCallBack(slider, fw::ui::Slider::EventType::ON_SLIDEBALL_UP);
    EXPECT_EQ(shop->contentNode->getPositionY(), 450 + 1470);
    shop->sliderCallBack(slider, fw::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
    EXPECT_EQ(shop->contentNode->getPositionY(), 450 + 735);
}

TEST_F(SkinShoppingTest, TheCloseButtonShrinksTheShopAway) {
    // The reference keeps the shop alive after it leaves the scene; without it the getParent()
    // call at the end could touch a freed object.
    fw::RefPtr<SkinShopping> shop(open());
    fw::Node* root = shop->getPanel();
    clearRecordedAudioCalls();
    tapNode(root->getChildByTag(SkinShopping::kCloseTag));
    EXPECT_EQ(recordedAudioCalls().front().arguments.at(0), "close_menu.mp3");
    // Right after the tap the shop is still attached, because it shrinks first and is removed only
    // when that is over, within the half second stepped next.
    EXPECT_NE(shop->getParent(), nullptr);
    stepSeconds(0.5);
    EXPECT_EQ(shop->getParent(), nullptr);
}

}  // namespace
}  // namespace fwtest
