// The rate popup: stars, submitting, declining, reminding later and closing.
#include "scenes/map/RatePopup.h"

#include "framework/platform/SettingsStore.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutRoot.h"
#include "scenes/map/RateThanksPopup.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameSound.h"
#include "widgets/ModalOverlay.h"

namespace {

// Lets the player choose a number of stars and ends in one of four ways, each storing flags that
// isDue reads later. Submitting also marks a reward as unpaid, then leads to the store page or the
// thank-you popup, depending on the stars. That next step and the release of the pictures run in
// the callback given to closeThen.
constexpr int kLowestRatedLevel = 3;

void setFlags(std::initializer_list<const char*> keys) {
    auto* store = fw::SettingsStore::getInstance();
    for (const char* key : keys)
        store->setBoolForKey(key, true);
    // One flush follows all the keys, so the two flags of a submitted rating are written out
    // together.
    store->flush();
}

void releasePictures() {
    ModalOverlay::releaseTextures({"rate_bg_ios.png", "no_ios.png", "rate_ios_n.png",
                                   "rate_ios_s.png", "remind_ios.png", "close_ios_n.png",
                                   "close_ios_s.png", "rate_star_empty.png", "rate_star_full.png"});
}

}  // namespace

bool RatePopup::isDue(int level) {
    const auto* store = fw::SettingsStore::getInstance();
    return level >= kLowestRatedLevel && !store->getBoolForKey(kIsShowRateKey, false) &&
           !store->getBoolForKey(kRateLaterKey, false);
}

RatePopup* RatePopup::open(fw::Node* parent) {
    RatePopup* popup = fw::create<RatePopup>();
    if (popup != nullptr) parent->addChild(popup, kZOrder);
    return popup;
}

bool RatePopup::init() {
    if (!initWithLayout(kLayout)) return false;
    bindStars();
    chooseStars(0);
    bindButton(kSubmitTag, [this] { submit(); });
    bindButton(kNeverTag, [this] { decline(); });
    bindButton(kLaterTag, [this] { remindLater(); });
    bindButton(kCloseTag, [this] { closeUnrated(); });
    return true;
}

void RatePopup::bindStars() {
    for (int star = 0; star < kStars; ++star) {
        bindButton(kFirstStarTag + star, [this, star] {
            GameSound::click();
            chooseStars(star + 1);
        });
    }
}

// Shows the first `stars` pictures and hides the rest: for 3, those tagged 20 to 22 show and 23
// and 24 hide. init passes 0 to begin with none lit.
void RatePopup::chooseStars(int stars) {
    _rateStars = stars;
    for (int star = 0; star < kStars; ++star) {
        fw::Node* picture = getPanel()->getChildByTag(kFirstStarPictureTag + star);
        if (picture != nullptr) picture->setVisible(star < stars);
    }
    // Nothing can be submitted before a star is chosen; the button says so by its look.
    if (fw::ui::Button* submit = getButton(kSubmitTag)) submit->setBright(stars > 0);
}

void RatePopup::submit() {
    // chooseStars changes only the button's brightness; this check is what holds back a rating
    // without stars.
    if (_rateStars == 0) return;
    GameSound::click();
    setFlags({kIsShowRateKey, kGetRateAwardKey});
    // Copied so that the callback does not need this popup any more when it runs.
    const int stars = _rateStars;
    closeThen([stars](fw::Node* parent) {
        releasePictures();
        if (stars < kStoreStars) {
            if (parent != nullptr) RateThanksPopup::open(parent);
        } else {
            CFunctionalManager::getInstance()->OpenOtherApp(kStoreApp);
        }
    });
}

void RatePopup::decline() {
    GameSound::click();
    setFlags({kIsShowRateKey});
    closeThen([](fw::Node*) { releasePictures(); });
}

void RatePopup::remindLater() {
    GameSound::click();
    // Only the reminder flag is set, not the one for rated or declined, so clearing it is enough
    // to make the popup due again.
    setFlags({kRateLaterKey});
    closeThen([](fw::Node*) { releasePictures(); });
}

void RatePopup::closeUnrated() {
    GameSound::play(GameSound::kClose);
    closeThen([](fw::Node*) {
        setFlags({kIsShowRateKey});
        releasePictures();
    });
}
