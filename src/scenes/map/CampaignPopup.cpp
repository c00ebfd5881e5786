// The campaign offer's three packs and its closing.
#include "scenes/map/CampaignPopup.h"

#include "framework/base/Director.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameSound.h"
#include "widgets/PopAnimation.h"

namespace {

// Shows the campaign picture as a modal popup with three buy buttons and a close button. open()
// attaches it to a parent and init() builds it, picture first, since the buttons are its children
// and move and scale with it. A buy click passes the pack's item number to CFunctionalManager and
// leaves the popup open. Closing runs from close() through the pop-out animation to
// removeAfterClosing().
struct Pack {
    int item;
    fw::Vec2 position;  // of its buy button on the picture
};

// Top to bottom: the small, middle and big pack.
constexpr Pack kPacks[] = {{12, {983, 420}}, {13, {983, 297}}, {14, {983, 178}}};
constexpr float kClosedScale = 0.1f;

}  // namespace

CampaignPopup* CampaignPopup::open(fw::Node* parent) {
    CampaignPopup* popup = fw::create<CampaignPopup>();
    parent->addChild(popup);
    return popup;
}

bool CampaignPopup::init() {
    if (!ModalOverlay::init(true)) return false;
    const fw::Size window = fw::Director::getInstance()->getWinSize();
    _picture = fw::Sprite::create(kPicture);
    _picture->setPosition(window.width / 2 + 2, window.height / 2 - 35);
    addChild(_picture, 0, kPictureTag);
    addPackButtons();
    addCloseButton();
    PopAnimation::popIn(_picture, kClosedScale);
    return true;
}

void CampaignPopup::addPackButtons() {
    for (const Pack& pack : kPacks) {
        auto* button = fw::ui::Button::create(kBuyPicture, kBuyPicture);
        button->setTitleText("BUY");
        button->setTitleFontSize(34);
        button->setTitleColor(fw::Color3B{0x0d, 0x3b, 0x66});
        button->setPosition(pack.position);
        button->setTag(pack.item);
        // Copied so that the click handler holds its own number and does not depend on the loop
        // variable.
        const int item = pack.item;
        button->addClickEventListener([item](fw::Ref*) {
            GameSound::click();
            CFunctionalManager::getInstance()->inAppPurchaseItem(item, 0);
        });
        _picture->addChild(button);
    }
}

void CampaignPopup::addCloseButton() {
    auto* button = fw::ui::Button::create("close.png", "", "", fw::ui::TextureResType::PLIST);
    const fw::Size size = _picture->getContentSize();
    // Measured from the picture's top right corner, so the button follows a change of picture
    // size.
    button->setPosition(size.width - 10, size.height - 10);
    button->addClickEventListener([this](fw::Ref*) {
        GameSound::play(GameSound::kClose);
        close();
    });
    _picture->addChild(button);
}

void CampaignPopup::close() {
    // When beginClosing() answers false no animation starts, so its callback is not set up again.
    if (!beginClosing()) return;
    PopAnimation::popOut(_picture, kClosedScale, [this] { removeAfterClosing(); });
}

void CampaignPopup::removeAfterClosing() {
    // The callback may hold the last reference to this popup: keep it alive until the end.
    fw::RefPtr<CampaignPopup> self(this);
    // Moved to a local so that it can run last, after the popup has left its parent and the
    // textures are released.
    std::function<void()> onClosed = std::move(_onClosed);
    removeFromParent();
    ModalOverlay::releaseTextures({kPicture, kBuyPicture});
    if (onClosed) onClosed();
}
