// The coin exchange, laid over the shop: the player picks a number of chips with a slider or
// minus and plus, sees the coins they yield at 60 a chip, and confirms.
#include "popups/ChangeCoins.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/platform/SettingsScope.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Slider.h"
#include "framework/ui/Text.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "shell/GameConstants.h"
#include "shell/GameSound.h"
#include "widgets/PopupNodes.h"

namespace {

// Keeps an offer of chips, works out the coins it yields and, on confirmation, swaps one for the
// other in the profile. The slider and the minus and plus buttons all end in setOffer, the one
// place that writes both counts and the two texts, so what is shown and what change pays stay in
// step. The chip balance is read from the profile at each use, not kept here. init must build the
// layout before the controls are bound, because they are looked up in its panel by tag.
int profileChips() {
    return User::Instance()->chips;
}

}  // namespace

bool ChangeCoins::init() {
    // The sheet goes into the frame cache before the layout is built, so that its pictures can be
    // found; the destructor takes it out again.
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!initWithLayout(kLayout)) return false;
    bindControls();
    setOffer(0);
    if (fw::ui::Slider* bar = slider()) bar->setPercent(0);
    return true;
}

// Looked up at each call; callers test the result for null and do without the slider when the
// layout gives none.
fw::ui::Slider* ChangeCoins::slider() const {
    return PopupNodes::childAs<fw::ui::Slider>(getPanel(), kSlider);
}

ChangeCoins::~ChangeCoins() {
    fw::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    fw::TextureCache::getInstance()->removeTextureForKey(kTexture);
}

void ChangeCoins::bindControls() {
    const std::pair<int, void (ChangeCoins::*)(fw::Ref*)> buttons[] = {
        {kMinusButton, &ChangeCoins::cutChangeCoins},
        {kPlusButton, &ChangeCoins::addChangeCoins},
        {kExchangeButton, &ChangeCoins::change},
    };
    for (const auto& [tag, handler] : buttons) {
        // The tag and handler are copied into the closure, since the table is local and gone by
        // the time a button is pressed.
        bindButton(tag, [this, tag = tag, handler = handler] { (this->*handler)(getButton(tag)); });
    }
    bindButton(kCloseButton, [this] { close(true); });
    if (fw::ui::Slider* bar = slider()) {
        bar->addEventListener([this](fw::Ref* sender, fw::ui::Slider::EventType type) {
            if (!isClosing()) sliderCallBack(sender, static_cast<int>(type));
        });
    }
}

// The offer and the coins it yields; the coins are capped at the largest amount a count holds.
void ChangeCoins::setOffer(int chips) {
    chipsToChange = chips;
    // Multiplied in 64 bits, because an int product overflows from 35,791,395 chips on: that would
    // be 2,147,483,700 coins, and INT_MAX is 2,147,483,647.
    const long long coins = static_cast<long long>(chips) * kCoinsPerChip;
    coinsToGet = static_cast<int>(std::min<long long>(coins, INT_MAX));
    showOffer();
}

void ChangeCoins::showOffer() {
    if (auto* text = PopupNodes::childAs<fw::ui::Text>(getPanel(), kChipsText))
        text->setString(StringKit::itoa_str(chipsToChange));
    if (auto* text = PopupNodes::childAs<fw::ui::Text>(getPanel(), kCoinsText))
        text->setString(StringKit::itoa_str(coinsToGet));
}

void ChangeCoins::cutChangeCoins(fw::Ref*) {
    GameSound::click();
    if (chipsToChange > 0) --chipsToChange;
    refreshAfterStep();
}

void ChangeCoins::addChangeCoins(fw::Ref*) {
    GameSound::click();
    if (chipsToChange < profileChips()) ++chipsToChange;
    refreshAfterStep();
}

void ChangeCoins::refreshAfterStep() {
    const int chips = profileChips();
    // The percent is cut to a whole number, so it can't stand for the offer: 1 of 3 chips shows as
    // 33, and 33 % of 3 chips would round down to 0. The offer is therefore set from the count.
    // Without chips the percent is 0, which avoids a division by zero.
    const int percent =
        chips > 0 ? static_cast<int>(static_cast<double>(chipsToChange) * 100.0 / chips) : 0;
    if (fw::ui::Slider* bar = slider()) bar->setPercent(percent);
    setOffer(chipsToChange);
}

void ChangeCoins::sliderCallBack(fw::Ref* sender, int event) {
    auto* slider = dynamic_cast<fw::ui::Slider*>(sender);
    if (!slider || event != static_cast<int>(fw::ui::Slider::EventType::ON_PERCENTAGE_CHANGED))
        return;
    // Computed as a double, since percent times chips can exceed an int. Rounding down keeps the
    // offer within the balance: 50 % of 7 chips is 3.5, so 3 chips for 180 coins.
    const double chips = static_cast<double>(slider->getPercent()) * profileChips() / 100.0;
    setOffer(static_cast<int>(std::floor(chips)));
}

void ChangeCoins::change(fw::Ref*) {
    GameSound::click();
    User* user = User::Instance();
    {
        // Charge and credit share one settings scope, so that they are saved together: 5 chips go
        // and 300 coins come. The scope ends before the event, whose listeners then find both new
        // balances.
        fw::SettingsScope scope;
        user->addChips(-chipsToChange, "exchange");
        user->addCoins(coinsToGet, "exchange");
    }
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        tidewick::kEventUpdateUserData);
    close(false);
}

void ChangeCoins::close(bool withSound) {
    // A second call while the popup is closing must neither play the sound nor start the closing
    // again.
    if (isClosing()) return;
    if (withSound) GameSound::play(GameSound::kClose);
    closeThen(nullptr);
}
