// Sounds, reward particles, host calls and the host's callbacks.
#include "shell/CFunctionalManager.h"

#include <algorithm>

#include "engine/GameDataManager.h"
#include "framework/actions/BezierTo.h"
#include "framework/actions/DelayTime.h"
#include "framework/actions/RemoveSelf.h"
#include "framework/actions/ScaleTo.h"
#include "framework/actions/Sequence.h"
#include "framework/actions/Spawn.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/Log.h"
#include "framework/platform/AudioEngine.h"
#include "framework/platform/HostCallbacks.h"
#include "framework/platform/HostMethods.h"
#include "framework/scene/Sprite.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "shell/GameConstants.h"
#include "shell/GameSettings.h"
#include "shell/OperationResult.h"

using fw::HostMethods;

// Carries traffic between the game and its host in both directions through one shared instance.
// Outgoing calls name a host method and its JNI signature, and connectToHost installs the handlers
// for what comes back, so it has to run before an answer is expected. A photo request parks its
// callback until a path is delivered, while an operation result first updates the profile and then
// goes out as events. Starting a sound reads the player's switches at that moment, so a changed
// switch counts from the next call.
bool CFunctionalManager::adVideoIsVisible = false;

namespace {

constexpr const char* kText = "Ljava/lang/String;";

// Builds a JNI method signature, the parameters in parentheses and then the return type:
// takes("I", kText) gives "(I)Ljava/lang/String;", an int in and a String out.
std::string takes(const std::string& parameters, const std::string& answer) {
    return "(" + parameters + ")" + answer;
}

}  // namespace

CFunctionalManager* CFunctionalManager::getInstance() {
    // Never freed: the host may call back at any moment of the run.
    static CFunctionalManager* instance = new CFunctionalManager();
    return instance;
}

void CFunctionalManager::connectToHost() {
    ProfileHostServices::set(this);
    fw::HostCallbacks::set("commonProcessCallback", "(IIZ)V", [](int op, int result, bool ok) {
        getInstance()->processCommonOperResult(op, result, ok);
    });
    fw::HostCallbacks::set("getUpLoadImageCallBack", takes(kText, "V"),
                           [](const std::string& path) { getInstance()->deliverPhoto(path); });
    fw::HostCallbacks::set("getHeadIconName", takes("I", kText),
                           [](int n) { return GameDataManager::getHeadIconName(n); });
    fw::HostCallbacks::set("getCurrentHeadIconNum", "()I",
                           [] { return GameDataManager::headIconNum; });
    fw::HostCallbacks::set("addCurrentHeadIconNum", "()V", [] { ++GameDataManager::headIconNum; });
    // A clock reading modulo 100 rather than a random draw: 1234567 gives 67, and two calls that
    // see the same reading get the same number.
    fw::HostCallbacks::set("newRandom", "()I", [] {
        return static_cast<int>(StringKit::getcurrentTimeSceconds() % 100);
    });
}

// ---- sounds ----------------------------------------------------------------------------------

void CFunctionalManager::playBackGround(const std::string& file) {
    auto* audio = fw::AudioEngine::getInstance();
    if (!User::g_music_on) {
        audio->stopBackgroundMusic(true);
        return;
    }
    // Music that is already playing goes on, even if `file` names another track, so a change of
    // track needs the current one stopped first.
    if (!audio->isBackgroundMusicPlaying()) audio->playBackgroundMusic(file, true);
}

unsigned int CFunctionalManager::playEffectSound(const std::string& file) {
    if (!User::g_effect_on) return 0;
    return fw::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void CFunctionalManager::stopEffectSound(unsigned int id) {
    fw::AudioEngine::getInstance()->stopEffect(id);
}

void CFunctionalManager::preloadEffect(const std::string& file) {
    if (User::g_effect_on) fw::AudioEngine::getInstance()->preloadEffect(file);
}

// Not tied to the music switch, whereas preloadEffect skips its work when effects are off.
void CFunctionalManager::preloadBackgroundMusic(const std::string& file) {
    fw::AudioEngine::getInstance()->preloadBackgroundMusic(file);
}

// ---- reward particles ------------------------------------------------------------------------

void CFunctionalManager::showParticleAni(float duration, fw::Node* parent,
                                         const std::string& frameName, int count, fw::Vec2 start,
                                         fw::Vec2 target) {
    if (parent == nullptr || count <= 0) return;
    // Capped before the delays are worked out, so a count of 50 becomes 20 sprites spread over the
    // whole duration.
    count = std::min(count, kMaxParticles);
    // The first control point has the target's x and the start's y, so a sprite sets off sideways
    // and then bends to the target. From (100, 600) to (500, 100) the curve is pulled towards
    // (500, 600).
    const fw::BezierTo::Path path{fw::Vec2(target.x, start.y), target, target};
    for (int i = 0; i < count; ++i) {
        fw::Sprite* sprite = fw::Sprite::createWithSpriteFrameName(frameName);
        sprite->setPosition(start);
        parent->addChild(sprite, kParticleZOrder);
        // Sprite i waits i * duration / count. With 20 sprites over 1 second the last leaves at
        // 0.95 s and lands at 1.45 s, so the show outlasts `duration` by most of one flight. Each
        // sprite shrinks to nothing as it flies and then removes itself, leaving the caller
        // nothing to clean up.
        sprite->runAction(fw::Sequence::create(
            fw::DelayTime::create(static_cast<float>(i) * (duration / static_cast<float>(count))),
            fw::Spawn::create(fw::BezierTo::create(kParticleFlightSeconds, path),
                              fw::ScaleTo::create(kParticleFlightSeconds, 0.0f)),
            fw::RemoveSelf::create()));
    }
}

// ---- host calls ------------------------------------------------------------------------------

void CFunctionalManager::CacheAdvertise() {
    HostMethods::callVoid("CacheAdvertise", "()V");
}

void CFunctionalManager::ShowAdvertise() {
    HostMethods::callVoid("ShowAdvertise", "()V");
}

void CFunctionalManager::ShowAdvertiseWithDelay() {
    HostMethods::callVoid("ShowAdvertiseWithDelay", "()V");
}

void CFunctionalManager::CacheVideoAds() {
    HostMethods::callVoid("CacheVideoAds", "()V");
}

void CFunctionalManager::ShowVedioAds() {
    // Cleared before the host is called, so a result that arrives during the call can set it to
    // true again without being overwritten.
    adVideoIsVisible = false;
    HostMethods::callVoid("showVedioAds", "()V");
}

void CFunctionalManager::inAppPurchaseItem(int item, int) {
    HostMethods::callVoid("IAPPay", "(I)V", item);
}

void CFunctionalManager::SendEmail(const std::string& body) {
    // The signature declares three texts, and the arguments must keep the order body, subject,
    // address. The address is empty if the settings gave none.
    HostMethods::callVoid("sendEmailBySys", takes(std::string(kText) + kText + kText, "V"), body,
                          kFeedbackSubject, tidewick::GameSettings::get().supportEmail());
}

void CFunctionalManager::exitGame() {
    HostMethods::callVoid("exitProcess", "()V");
}

void CFunctionalManager::OpenOtherApp(int n) {
    HostMethods::callVoid("OpenOtherApp", "(I)V", n);
}

bool CFunctionalManager::IsAppInstalled(int app) {
    // Guards the array index below: apps 1 to 3 read entries 0 to 2, and 0 or 4 never reaches the
    // table.
    if (app < 1 || app > tidewick::kPromotedAppCount) return false;
    return HostMethods::callBool("IsAppInstalled", takes(kText, "Z"),
                                 tidewick::kPromotedAppPackages[app - 1]);
}

void CFunctionalManager::upLoadPic(PhotoCallback callback) {
    // Stored before the host is asked, so that even an immediate answer finds it. A second request
    // replaces a callback still waiting.
    _photoCallback = std::move(callback);
    HostMethods::callVoid("selecteImage", "()V");
}

std::string CFunctionalManager::getUploadPicturePath(const std::string& name) {
    const auto answer = HostMethods::call("getUploadPicturePath", takes(kText, kText), {name});
    if (!answer) {
        fw::Log::info("CFunctionalManager", "jni:getUploadPicturePath not exist!!!!!");
        return {};
    }
    // Read as text because the signature above declares a String return; the two must change
    // together, since std::get throws on another type.
    return std::get<std::string>(*answer);
}

void CFunctionalManager::deliverPhoto(const std::string& path) {
    // A path that arrives before any request was made is dropped.
    if (!_photoCallback) return;
    // A copy: the callback may ask for the next photo, which replaces the stored one.
    const PhotoCallback callback = _photoCallback;
    callback(path);
}

// ---- host results ----------------------------------------------------------------------------

void CFunctionalManager::processCommonOperResult(int operation, int result, bool success) {
    // The profile takes the result first, so listeners to the two events below read data that is
    // already updated.
    User::Instance()->fillData(operation, result, success);
    // Lives on the stack and is passed by address, so a listener must copy what it needs and not
    // keep the pointer.
    OperationResult record{operation, result, success ? 1 : 0};
    adVideoIsVisible = true;
    auto* events = fw::Director::getInstance()->getEventDispatcher();
    events->dispatchCustomEvent("adVideo", &record);
    events->dispatchCustomEvent(tidewick::kEventNewDataBack, &record);
}
