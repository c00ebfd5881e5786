// The earn prompt: the video button, the install offers and their refresh, closing.
#include "popups/EarnPrompt.h"

#include <ctime>
#include <string>
#include <tuple>

#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerCustom.h"
#include "framework/platform/UrlOpener.h"
#include "framework/scene/Label.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameConstants.h"
#include "shell/GameSound.h"
#include "shell/OperationResult.h"
#include "widgets/PopAnimation.h"

namespace {

// Builds a modal prompt with a video button, a row of install offers and a text that replaces the
// row when it is empty. The video button follows the static flag of CFunctionalManager, while each
// offer depends on whether its app is installed and on an expiry text in the profile. Host results
// arrive as "adVideo" events and either update the button or lay the row out again. The controls
// have to exist before the first layout and before the listener, as both use them through the
// stored pointers.
constexpr const char* kPanelPicture = "earn_bg.png";
constexpr const char* kVideoPicture = "btn_video_ad.png";
constexpr const char* kVideoOffPicture = "btn_video_ad2.png";
constexpr const char* kOfferPictures[] = {"earn_app1.png", "earn_app2.png", "earn_app3.png"};
constexpr const char* kAdVideoEvent = "adVideo";
// "YYYY-MM-DD-hh-mm-ss": shorter texts are no expiry at all.
constexpr size_t kExpiryLength = 19;
// The offers share a row of this width from x = 500, each this wide, on the row's height.
constexpr float kOfferRowLeft = 500;
constexpr float kOfferRowWidth = 356;
constexpr float kOfferWidth = 107;
constexpr float kOfferRowY = 168;

using DateAndTime = std::tuple<int, int, int, int>;  // year, month, day, second of the day

// Splits the text into the same tuple that localNow gives, so that the two compare directly. A
// field that is absent counts as 0.
DateAndTime expiryOf(const std::string& text) {
    const std::vector<std::string> fields = StringKit::splitString(text, "-");
    auto field = [&fields](size_t i) {
        return i < fields.size() ? StringKit::parseInt(fields[i]) : 0;
    };
    // The time of day becomes one number: 01-02-03 gives 3600 + 120 + 3 = 3723.
    return {field(0), field(1), field(2), field(3) * 3600 + field(4) * 60 + field(5)};
}

// The time comes from the framework's clock, so a virtual clock moves the offers too. It is broken
// down in the device's time zone, and the expiry text is compared as local time.
DateAndTime localNow() {
    const std::time_t now = static_cast<std::time_t>(fw::Clock::nowSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0; both are shifted to match the numbers written
    // in the expiry text.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec};
}

}  // namespace

EarnPrompt* EarnPrompt::create() {
    fw::Scene* scene = fw::Director::getInstance()->getRunningScene();
    // The prompt lives as a child of the running scene, so without one there is nothing to open
    // and the caller gets null.
    if (scene == nullptr) return nullptr;
    EarnPrompt* prompt = fw::create<EarnPrompt>();
    if (prompt != nullptr) scene->addChild(prompt);
    return prompt;
}

bool EarnPrompt::init() {
    if (!ModalOverlay::init(true)) return false;
    const fw::Size window = fw::Director::getInstance()->getWinSize();
    _panel = fw::Sprite::create(kPanelPicture);
    _panel->setPosition(window.width / 2, window.height / 2);
    addChild(_panel);
    addVideoButton();
    addOffers();
    addEmptyText();
    addCloseButton();
    PopAnimation::popIn(_panel, 0.0f);
    // Needs the offers and the empty text, which it shows, hides and places without a null check.
    INSTALL_FreshInfo();
    listenToHostResults();
    // Asked for only after the listener is in place, so that even an immediate answer reaches the
    // button.
    CFunctionalManager::getInstance()->CacheVideoAds();
    return true;
}

void EarnPrompt::addVideoButton() {
    _videoButton = fw::ui::Button::create(kVideoPicture, kVideoPicture, kVideoOffPicture);
    _videoButton->setPosition(226, 100);
    // The flag may already be set from earlier, in which case no event is needed to enable the
    // button. The third picture is the one for the disabled state.
    _videoButton->setEnabled(CFunctionalManager::adVideoIsVisible);
    _videoButton->addClickEventListener([this](fw::Ref* sender) { showAdVideo(sender); });
    _panel->addChild(_videoButton, 0, kVideoTag);
}

void EarnPrompt::addOffers() {
    // The count of promoted apps must not exceed three, the size of both the picture table and
    // _offers.
    for (int app = 1; app <= tidewick::kPromotedAppCount; ++app) {
        const char* picture = kOfferPictures[app - 1];
        auto* offer = fw::ui::Button::create(picture, picture);
        offer->addClickEventListener([this](fw::Ref* sender) { clickInstallApp(sender); });
        // The tag carries the app number: apps 1, 2 and 3 get 101, 102 and 103, and
        // clickInstallApp turns the tag back into the number.
        _panel->addChild(offer, 0, kFirstOfferTag + app - 1);
        _offers[app - 1] = offer;
    }
}

void EarnPrompt::addEmptyText() {
    _emptyText = fw::Label::createWithTTF(kEmptyText, "res/harvest.ttf", 20, fw::Size(),
                                          fw::TextHAlignment::CENTER, fw::TextVAlignment::TOP);
    _emptyText->setTextColor(fw::Color4B(0x0d, 0x3b, 0x66, 255));
    _emptyText->setPosition(630, 168);
    _panel->addChild(_emptyText, 0, kEmptyTextTag);
}

void EarnPrompt::addCloseButton() {
    auto* button =
        fw::ui::Button::create("close.png", "close.png", "", fw::ui::TextureResType::PLIST);
    button->setPosition(828, 515);
    button->addClickEventListener([this](fw::Ref*) { close(); });
    _panel->addChild(button);
}

// Bound to the prompt, so that it goes when the prompt closes or leaves with its scene.
void EarnPrompt::listenToHostResults() {
    auto* listener = fw::EventListenerCustom::create(kAdVideoEvent, [this](fw::EventCustom* event) {
        // The cast is unchecked, so whoever sends "adVideo" must pass an OperationResult or null;
        // null is ignored.
        if (const auto* result = static_cast<const OperationResult*>(event->getUserData()))
            onHostResult(*result);
    });
    fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
}

void EarnPrompt::onHostResult(const OperationResult& result) {
    if (result.operation == OperationResult::kRewardVideo &&
        result.result == OperationResult::kVideoAvailable) {
        // The event only says when to look; the state comes from the flag, which must be up to
        // date before the event is sent.
        _videoButton->setEnabled(CFunctionalManager::adVideoIsVisible);
    } else if (result.operation == OperationResult::kInstallReward) {
        INSTALL_FreshInfo();
    }
}

// An installed app is ruled out first, whatever its expiry. Otherwise a text too short to be an
// expiry lets the offer show at once.
bool EarnPrompt::INSTALL_IsCanShow(int app) {
    if (CFunctionalManager::getInstance()->IsAppInstalled(app)) return false;
    const std::string expiry = User::Instance()->GetInstallExpireTime(app);
    if (expiry.size() < kExpiryLength) return true;
    // Tuples compare from the left, so a later day decides before the second of the day is looked
    // at. The expiry must be strictly past: in the very second it names, the offer is still
    // hidden.
    return expiryOf(expiry) < localNow();
}

void EarnPrompt::INSTALL_FreshInfo() {
    int shown = 0;
    for (int app = 1; app <= tidewick::kPromotedAppCount; ++app) {
        const bool canShow = INSTALL_IsCanShow(app);
        _offers[app - 1]->setVisible(canShow);
        shown += canShow ? 1 : 0;
    }
    _emptyText->setVisible(shown == 0);
    // The free width is split into equal gaps, one more than there are offers. Three offers leave
    // 356 - 321 = 35, so gaps of 8.75 and positions 508.75, 624.5 and 740.25; a single one gets a
    // gap of 124.5 and stands at 624.5. The added 1 also keeps the division valid when no offer is
    // shown.
    const float gap = (kOfferRowWidth - shown * kOfferWidth) / (shown + 1);
    float x = kOfferRowLeft + gap;
    for (fw::ui::Button* offer : _offers) {
        if (!offer->isVisible()) continue;
        offer->setPosition(x, kOfferRowY);
        x += gap + kOfferWidth;
    }
}

void EarnPrompt::clickInstallApp(fw::Ref* sender) {
    GameSound::click();
    const auto* offer = dynamic_cast<fw::Node*>(sender);
    // A sender that is no node yields 0, which the range check below rejects along with foreign
    // tags, before the number is used as an index.
    const int app = offer != nullptr ? offer->getTag() - kFirstOfferTag + 1 : 0;
    if (app < 1 || app > tidewick::kPromotedAppCount) return;
    // A store page that cannot be opened still leaves the install awaited.
    fw::UrlOpener::open(tidewick::kPromotedAppStoreLinks[app - 1]);
    User::Instance()->SetInstallWaitItem(app, 1);
}

void EarnPrompt::showAdVideo(fw::Ref* sender) {
    GameSound::click();
    // Button and flag are cleared together: the flag is static, so a prompt opened later also
    // starts with the button disabled until a video is available again.
    _videoButton->setEnabled(false);
    CFunctionalManager::adVideoIsVisible = false;
    CFunctionalManager::getInstance()->ShowVedioAds();
    scheduleOnce([](float) { CFunctionalManager::getInstance()->CacheVideoAds(); },
                 kCacheDelaySeconds, "cacheNextVideo");
}

void EarnPrompt::close() {
    // False once closing has begun, so repeated taps start no second animation.
    if (!beginClosing()) return;
    PopAnimation::popOut(_panel, 0.0f, [this] {
        // Removal from the scene can drop the last reference while this callback is still running;
        // self keeps the prompt alive to its end.
        fw::RefPtr<EarnPrompt> self(this);
        GameSound::click();
        // Its own "adVideo" listener goes with it; other screens keep hearing host results.
        removeFromParent();
        ModalOverlay::releaseTextures({kPanelPicture, kVideoPicture, kVideoOffPicture});
    });
}
