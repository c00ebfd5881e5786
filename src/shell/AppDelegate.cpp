// The game's application delegate: start-up, background and foreground.
#include "shell/AppDelegate.h"

#include "config/XmlParser.h"
#include "engine/GameDataManager.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/View.h"
#include "framework/platform/AudioEngine.h"
#include "framework/resources/FileUtils.h"
#include "framework/scene/Scene.h"
#include "profile/User.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameSettings.h"
#include "shell/LoadingScene.h"
#include "shell/ShippedOdds.h"

namespace {

// Each is put at the front, so the lookup order is the reverse: "Documents/" first.
constexpr const char* kSearchPaths[] = {"res/", "config/", "sound/", "Documents/"};

void dispatch(const char* eventName) {
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName);
}

}  // namespace

void AppDelegate::initGLContextAttrs() {
    fw::View::setContextAttributes({8, 8, 8, 8, 24, 8});
}

bool AppDelegate::applicationDidFinishLaunching() {
    CFunctionalManager::getInstance()->connectToHost();
    tidewick::GameSettings::get().applyToEngine();
    setUpView();
    // Has to come before the chapter file is read and the first scene is built, because both name
    // files without a folder and rely on these paths.
    addSearchPaths();
    // Fills the chapter and theme factories; the reader itself is not kept.
    XmlParser::createWithFile(kConfigurationFile);
    // The engine compares each round's first bingo with what the odds table expects.
    GameDataManager::odds = ShippedOdds::load();
    fw::Scene* first = createFirstScene();
    // The loading scene comes back null when its layout or timeline is missing or the map cannot
    // be built. The launch then reports failure and no scene is run.
    if (first == nullptr) return false;
    fw::Director::getInstance()->runWithScene(first);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    // Reset before the event goes out, so a listener that reads the server time already finds -1.
    GameDataManager::getInstance()->serverTime = -1;
    dispatch("updateSpecialBonus");
    fw::Director::getInstance()->stopAnimation();
    if (User::g_effect_on) fw::AudioEngine::getInstance()->pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
    fw::Director::getInstance()->startAnimation();
    auto* audio = fw::AudioEngine::getInstance();
    if (User::g_effect_on) audio->resumeAllEffects();
    if (User::g_music_on) audio->resumeBackgroundMusic();
    GameDataManager::getInstance()->getSpecialBonusTime();
    User* user = User::Instance();
    // The flag is only raised here, so an award already pending stays pending when the check
    // answers false.
    if (user->CheckInstallAward()) user->installAwardPending = true;
    // Sent last: by now the frame loop runs again, the bonus time has been asked for and the
    // install award flag is up to date for whoever listens.
    dispatch("applicationWillEnterForeground");
}

void AppDelegate::setUpView() {
    fw::Director* director = fw::Director::getInstance();
    // A view that is already set is kept, and only the settings below are applied to it.
    if (director->getView() == nullptr) {
        director->setView(fw::View::create(kViewName, fw::Size(kDesignWidth, kDesignHeight)));
    }
    director->setDisplayStats(false);
    // The interval is in seconds per frame: 1/60, about 16.7 ms, asks for 60 frames a second.
    director->setAnimationInterval(1.0 / 60);
    director->getView()->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                                 fw::ResolutionPolicy::ExactFit);
}

void AppDelegate::addSearchPaths() {
    // With each path put in front of the last, the search runs "Documents/", "sound/", "config/",
    // "res/", so a file in "Documents/" hides one of the same name in "res/".
    for (const char* path : kSearchPaths)
        fw::FileUtils::getInstance()->addSearchPath(path, true);
}

fw::Scene* AppDelegate::createFirstScene() {
    return LoadingScene::scene();
}
