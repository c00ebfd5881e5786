// The thank-you popup after a rating.
#include "scenes/map/RateThanksPopup.h"

#include "shell/GameSound.h"
#include "widgets/ModalOverlay.h"

// Shows a popup whose two buttons share one way out: a click sound, then closeThen with a callback
// that releases the pictures. open gives null when the popup could not be built, and needs a
// parent that is not null.
RateThanksPopup* RateThanksPopup::open(fw::Node* parent) {
    RateThanksPopup* popup = fw::create<RateThanksPopup>();
    if (popup != nullptr) parent->addChild(popup, kZOrder);
    return popup;
}

bool RateThanksPopup::init() {
    if (!initWithLayout(kLayout)) return false;
    bindButton(kOkTag, [this] { close(); });
    bindButton(kCloseTag, [this] { close(); });
    return true;
}

void RateThanksPopup::close() {
    GameSound::click();
    closeThen([](fw::Node*) {
        ModalOverlay::releaseTextures({"rate_bg.png", "exit_yes.png", "close_ios_n.png"});
    });
}
