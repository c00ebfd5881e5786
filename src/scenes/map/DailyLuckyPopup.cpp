// The daily lucky offer and its closing.
#include "scenes/map/DailyLuckyPopup.h"

#include "framework/base/Director.h"
#include "framework/ui/Button.h"
#include "scenes/map/CampaignPopup.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameSound.h"
#include "widgets/PopAnimation.h"

namespace {

// Like every popup, the offer grows in from a tenth of its size.
constexpr float kOpeningScale = 0.1f;

}  // namespace

// The parent takes the popup into its tree; the returned pointer is for calling close and
// setOnClosed, not for freeing.
DailyLuckyPopup* DailyLuckyPopup::open(fw::Node* parent) {
    DailyLuckyPopup* popup = fw::create<DailyLuckyPopup>();
    parent->addChild(popup);
    return popup;
}

bool DailyLuckyPopup::init() {
    if (!ModalOverlay::init(false)) return false;
    const fw::Size window = fw::Director::getInstance()->getWinSize();
    _offer = fw::ui::Button::create(kPicture, kPicture);
    _offer->setPosition(window.width / 2, window.height / 2 + 50);
    _offer->addClickEventListener([](fw::Ref*) {
        GameSound::click();
        CFunctionalManager::getInstance()->inAppPurchaseItem(kPackItem, 0);
    });
    addChild(_offer, kOfferZOrder);
    addCloseButton();
    PopAnimation::popIn(_offer, kOpeningScale);
    return true;
}

void DailyLuckyPopup::addCloseButton() {
    auto* button = fw::ui::Button::create("close.png", "", "", fw::ui::TextureResType::PLIST);
    button->setPosition(860, 455);
    button->addClickEventListener([this](fw::Ref*) {
        GameSound::click();
        close();
    });
    // The button is a child of the offer, so its position counts from the offer's corner and it
    // shrinks away together with it.
    _offer->addChild(button);
}

void DailyLuckyPopup::close() {
    // Only the first close gets past this, so one shrinking animation runs and _onClosed is called
    // once.
    if (!beginClosing()) return;
    PopAnimation::popOut(_offer, 0.0f, [this] { removeAfterClosing(); });
}

void DailyLuckyPopup::removeAfterClosing() {
    // Removal may drop the last reference, and the callback may drop the map's own one; self keeps
    // the object alive until the end. The callback is moved out first and runs last, when the
    // popup has left its parent.
    fw::RefPtr<DailyLuckyPopup> self(this);
    std::function<void()> onClosed = std::move(_onClosed);
    removeFromParent();
    // Released only after the removal, since the offer shows kPicture until then.
    ModalOverlay::releaseTextures({kPicture, CampaignPopup::kBuyPicture});
    if (onClosed) onClosed();
}
