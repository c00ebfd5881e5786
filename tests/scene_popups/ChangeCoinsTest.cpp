// The coin exchange: the offer from the slider and the steppers, the exchange itself, and its
// controls doing nothing once it closes.
#include <gtest/gtest.h>

#include "PopupTest.h"
#include "framework/scene/Scene.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Slider.h"
#include "framework/ui/Text.h"
#include "popups/ChangeCoins.h"
#include "profile/User.h"

namespace fwtest {
namespace {

// Opens the coin exchange over a plain scene with a given number of chips, works its slider and
// buttons by taps, and reads the result from its texts, its chosen amount and the user's profile.
// The chosen chips are the shared value: slider and steppers both change it, the texts follow it
// at 60 coins a chip, and only the exchange button moves it into the profile.
class ChangeCoinsTest : public PopupTest {
protected:
    ChangeCoins* openExchange(int chips) {
        User::Instance()->chips = chips;
        ChangeCoins* exchange = ChangeCoins::create();
        scene()->addChild(exchange);
        stepSeconds(0.6);
        // Drops the sounds heard while opening, so that a later takeSounds() returns only those of
        // the test's own taps.
        takeSounds();
        return exchange;
    }
    fw::Node* control(ChangeCoins* exchange, int tag) {
        return exchange->getExchangeNode()->getChildByTag(tag);
    }
    std::string shown(ChangeCoins* exchange, int tag) {
        // A missing node and a node that is no text both give "missing", which fails the
        // comparison instead of crashing.
        auto* text = dynamic_cast<fw::ui::Text*>(control(exchange, tag));
        return text ? text->getString() : "missing";
    }
    int sliderPercent(ChangeCoins* exchange) {
        return dynamic_cast<fw::ui::Slider*>(control(exchange, ChangeCoins::kSlider))->getPercent();
    }
};

TEST_F(ChangeCoinsTest, SliderAtHalfOffersTheWholePartOfHalfTheChips) {
    struct Case {
        int chips, offered, coins;
    };
    // Half of 3 chips is 1.5, cut to 1, and the coins follow the whole chip: 1 * 60 = 60, not 90.
    // Holding no chips must give zeros.
    for (const Case& c : {Case{1000, 500, 30000}, Case{3, 1, 60}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.chips);
        ChangeCoins* exchange = openExchange(c.chips);
        EXPECT_EQ(shown(exchange, ChangeCoins::kChipsText), "0");
        tapNode(control(exchange, ChangeCoins::kSlider));  // the middle of the track
        EXPECT_EQ(sliderPercent(exchange), 50);
        EXPECT_EQ(exchange->getChipsToChange(), c.offered);
        EXPECT_EQ(shown(exchange, ChangeCoins::kChipsText), std::to_string(c.offered));
        EXPECT_EQ(shown(exchange, ChangeCoins::kCoinsText), std::to_string(c.coins));
        // Leaves the scene empty, so the next case's taps cannot land on this exchange.
        exchange->removeFromParent();
    }
}

TEST_F(ChangeCoinsTest, StepsStayBetweenNothingAndTheChipsHeld) {
    ChangeCoins* exchange = openExchange(3);
    fw::Node* plus = control(exchange, ChangeCoins::kPlusButton);
    fw::Node* minus = control(exchange, ChangeCoins::kMinusButton);
    tapNode(minus);
    EXPECT_EQ(exchange->getChipsToChange(), 0);
    // One press more than there are chips; the fourth must leave the amount at 3.
    for (int press = 0; press < 4; ++press)
        tapNode(plus);
    EXPECT_EQ(exchange->getChipsToChange(), 3);
    EXPECT_EQ(sliderPercent(exchange), 100);
    tapNode(minus);
    EXPECT_EQ(exchange->getChipsToChange(), 2);
    // 2 of 3 chips is 66.67 percent, cut to 66.
    EXPECT_EQ(sliderPercent(exchange), 66);
    EXPECT_EQ(shown(exchange, ChangeCoins::kCoinsText), "120");
    // One minus, four plus and one minus: presses that change nothing at either limit sound as
    // well.
    EXPECT_EQ(takeSounds().size(), 6u);
}

TEST_F(ChangeCoinsTest, ExchangeMovesTheCurrenciesOnceAndCloses) {
    ChangeCoins* exchange = openExchange(1000);
    User* user = User::Instance();
    user->coins = 10;
    int* refreshes = countEvents("updateUserData");
    tapNode(control(exchange, ChangeCoins::kSlider));
    fw::Node* confirm = control(exchange, ChangeCoins::kExchangeButton);
    tapNode(confirm);
    stepSeconds(0.1);
    // The node is still there during the shrink, so a second exchange would show as 0 chips, a
    // second refresh and a second click.
    tapNode(confirm);  // pressed again while it shrinks
    EXPECT_EQ(user->chips, 500);
    EXPECT_EQ(user->coins, 30010);
    EXPECT_EQ(*refreshes, 1);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"click.mp3"});
    stepSeconds(0.5);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(ChangeCoinsTest, ConfirmingNothingStillRefreshesAndCloseButtonChangesNothing) {
    ChangeCoins* exchange = openExchange(40);
    int* refreshes = countEvents("updateUserData");
    tapNode(control(exchange, ChangeCoins::kExchangeButton));
    EXPECT_EQ(*refreshes, 1);
    EXPECT_EQ(User::Instance()->chips, 40);
    stepSeconds(0.6);
    // Opening again also clears the sounds of the first part, leaving just the plus and the close
    // below.
    exchange = openExchange(40);
    tapNode(control(exchange, ChangeCoins::kPlusButton));
    tapNode(control(exchange, ChangeCoins::kCloseButton));
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"click.mp3", "close_menu.mp3"}));
    stepSeconds(0.6);
    EXPECT_EQ(User::Instance()->chips, 40);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(ChangeCoinsTest, ScreenOverAPlainScene) {
    paintSeaside();
    ChangeCoins* exchange = openExchange(1000);
    tapNode(control(exchange, ChangeCoins::kSlider));
    EXPECT_EQ(shown(exchange, ChangeCoins::kChipsText), "500");
    EXPECT_EQ(shown(exchange, ChangeCoins::kCoinsText), "30000");
    saveScreen("change_coins");
}

}  // namespace
}  // namespace fwtest
