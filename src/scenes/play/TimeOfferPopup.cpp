// The time offer at the end of the round: more seconds for coins, the shop when they are
// short, or the results.
#include "scenes/play/TimeOfferPopup.h"

#include "engine/GameDataManager.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerCustom.h"
#include "framework/scene/Scene.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Text.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "scenes/play/PlayEffects.h"
#include "shell/GameConstants.h"
#include "shell/GameSound.h"
#include "shell/Navigator.h"

using tidewick::kEventUpdateUserData;

// Puts the coin balance and the priced buttons on a centred panel and passes the player's choice
// on through the callbacks in _screen. A purchase closes the panel and resumes the round, a
// refused one opens the shop with the offer left up, and declining asks for the results.
bool TimeOfferPopup::init(Screen screen) {
    if (!TouchCover::init(fw::Rect(0, 0, 1334, 750))) return false;
    _screen = std::move(screen);
    _panel = addCentredLayout(kLayout);
    // Everything below dereferences _panel, so without a layout the setup ends here, though init
    // still succeeds.
    if (!_panel) return true;
    showCoins();
    // The offer stays up behind the shop, so the balance has to follow later changes.
    auto* listener = fw::EventListenerCustom::create(kEventUpdateUserData,
                                                     [this](fw::EventCustom*) { showCoins(); });
    fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
    // Both buttons charge 100 coins a second.
    bindButton(kTenSeconds, 10, 1000);
    bindButton(kTwentySeconds, 20, 2000);
    static_cast<fw::ui::Button*>(_panel->getChildByTag(kNoThanks))
        ->addClickEventListener([this](fw::Ref*) {
            if (!beginClosing()) return;
            GameSound::play(GameSound::kClose);
            _screen.showResult();
        });
    PlayEffects::popIn(_panel);
    return true;
}

void TimeOfferPopup::showCoins() {
    static_cast<fw::ui::Text*>(_panel->getChildByTag(kCoinsText))
        ->setString(StringKit::getNumString(User::Instance()->coins));
}

void TimeOfferPopup::bindButton(int tag, int seconds, int price) {
    static_cast<fw::ui::Button*>(_panel->getChildByTag(tag))
        ->addClickEventListener([this, seconds, price](fw::Ref*) { buyTime(seconds, price); });
}

void TimeOfferPopup::buyTime(int seconds, int price) {
    GameSound::click();
    // A false result leaves before beginClosing, so the player can choose again.
    if (!GameDataManager::getInstance()->buySeconds(seconds, price)) {
        Navigator::openShop(fw::Director::getInstance()->getRunningScene(),
                            Navigator::ShopTab::Coins, kShopZOrder);
        return;
    }
    beginClosing();
    _screen.showTimeAdded(seconds);
    // The round resumes only once the panel has gone; removal comes last because it may destroy
    // this object.
    PlayEffects::popOut(_panel, [this] {
        _screen.goOn();
        removeFromParent();
    });
}
