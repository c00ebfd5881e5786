// The daily lucky offer and its closing.
#include "scenes/map/DailyLuckyPopup.h"

#include "framework/ui/Button.h"
#include "popups/PopupKit.h"
#include "scenes/map/CampaignPopup.h"
#include "shell/CFunctionalManager.h"

DailyLuckyPopup* DailyLuckyPopup::open(fw::Node* parent) {
    DailyLuckyPopup* popup = fw::create<DailyLuckyPopup>();
    parent->addChild(popup);
    return popup;
}

bool DailyLuckyPopup::init() {
    if (!initWithBackdrop(false)) return false;
    PopupKit::loadSharedFrames();
    _offer = fw::ui::Button::create(kPicture, kPicture);
    _offer->setPosition(windowCentre() + fw::Vec2(0, 50));
    _offer->addClickEventListener([this](fw::Ref*) {
        if (isClosing()) return;
        playSound(kClickSound);
        CFunctionalManager::getInstance()->inAppPurchaseItem(kPackItem, 0);
    });
    addChild(_offer, kOfferZOrder);
    addCloseButton();
    // Like every popup, the offer grows in from a tenth of its size.
    growIn(_offer);
    return true;
}

void DailyLuckyPopup::addCloseButton() {
    auto* button = fw::ui::Button::create("close.png", "", "", fw::ui::TextureResType::PLIST);
    button->setPosition(860, 455);
    button->addClickEventListener([this](fw::Ref*) {
        if (isClosing()) return;
        playSound(kClickSound);
        close();
    });
    _offer->addChild(button);
}

void DailyLuckyPopup::close() {
    shrinkOut(_offer, [this] { removeAfterClosing(); });
}

void DailyLuckyPopup::removeAfterClosing() {
    std::function<void()> onClosed = std::move(_onClosed);
    removeWhenDone();
    PopupKit::releaseTextures({kPicture, CampaignPopup::kBuyPicture});
    if (onClosed) onClosed();
}
