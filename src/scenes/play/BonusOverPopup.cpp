// The bonus-over popup: the timer of the chapter's bonus stars ran out during the round; the
// player lets it end or buys one more hour with chips.
#include "scenes/play/BonusOverPopup.h"

#include <algorithm>

#include "config/ChapterData.h"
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

namespace {

GameDataManager& engine() {
    return *GameDataManager::getInstance();
}

}  // namespace

void BonusOverPopup::open(fw::Node* parent, Screen screen) {
    // Marked before the popup is built, so it counts as shown even when the layout is missing and
    // nothing appears.
    engine().markBonusOverShown();
    BonusOverPopup* popup = create(std::move(screen));
    if (popup->_panel) parent->addChild(popup, kZOrder);
}

bool BonusOverPopup::init(Screen screen) {
    if (!TouchCover::init(fw::Rect(0, 0, 1334, 750))) return false;
    _screen = std::move(screen);
    _panel = addCentredLayout(kLayout);
    // Init still succeeds without a layout; open sees the null panel and does not add the popup.
    // Returning before the hold is taken means that the clock is not held for a popup nobody can
    // close.
    if (!_panel) return true;
    _hold = engine().holdClock(HoldReason::kBonusOver);
    // The casts here and below are unchecked, so the layout must contain all four tags with these
    // exact types.
    static_cast<fw::ui::Text*>(_panel->getChildByTag(kPriceText))
        ->setString(std::to_string(engine().bonusExtensionPrice()));
    showChips();
    // Chips bought in the shop while the popup is open appear here through this event.
    auto* listener = fw::EventListenerCustom::create(kEventUpdateUserData,
                                                     [this](fw::EventCustom*) { showChips(); });
    fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
    static_cast<fw::ui::Button*>(_panel->getChildByTag(kLetEnd))
        ->addClickEventListener([this](fw::Ref*) { letTimerEnd(); });
    static_cast<fw::ui::Button*>(_panel->getChildByTag(kExtend))
        ->addClickEventListener([this](fw::Ref*) { extendTimer(); });
    PlayEffects::popIn(_panel);
    return true;
}

void BonusOverPopup::showChips() {
    static_cast<fw::ui::Text*>(_panel->getChildByTag(kChipsText))
        ->setString(StringKit::getNumString(User::Instance()->chips));
}

void BonusOverPopup::showTimer(int64_t seconds) {
    // An end time that has already passed shows as zero rather than as a negative time.
    _screen.timer->setString(StringKit::getTimeStringHHMMSS(std::max<int64_t>(0, seconds)));
}

void BonusOverPopup::letTimerEnd() {
    // Closing can begin once; a further press during the pop-out ends here.
    if (!beginClosing()) return;
    GameSound::click();
    // The timer is ended before the stars are redrawn, so the refresh works from the ended state.
    // refreshStars must be set, since an empty function would throw when called.
    engine().endBonusTimer();
    _screen.refreshStars();
    showTimer(0);
    close();
}

void BonusOverPopup::extendTimer() {
    GameSound::click();
    // When the extension fails, the popup stays open behind the shop and closing has not begun, so
    // the player can buy chips and press again.
    if (!engine().extendBonusTimer()) {
        Navigator::openShop(fw::Director::getInstance()->getRunningScene(),
                            Navigator::ShopTab::Chips, kShopZOrder);
        return;
    }
    beginClosing();
    const ChapterData* chapter = engine().chapterData.get();
    // Read after the extension, so the text shows the new time left: an end 3600 seconds ahead is
    // shown as one hour.
    showTimer(chapter->bonusEndTime - StringKit::getcurrentTimeSceconds());
    close();
}

void BonusOverPopup::close() {
    PlayEffects::popOut(_panel, [this] {
        // The hold lasts until the pop-out has finished. Removal comes last because it can destroy
        // the popup and its members.
        _hold.giveBack();
        removeFromParent();
    });
}
