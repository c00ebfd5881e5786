// The loading scene: intro animation, preparations, and the hand-over to the map.
#include "shell/LoadingScene.h"

#include <string>
#include <vector>

#include "framework/actions/ActionFloat.h"
#include "framework/actions/DelayTime.h"
#include "framework/actions/RepeatForever.h"
#include "framework/actions/Sequence.h"
#include "framework/actions/Show.h"
#include "framework/base/Director.h"
#include "framework/platform/AudioEngine.h"
#include "framework/resources/ResourcePreload.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/RequiredNodes.h"
#include "profile/User.h"
#include "shell/CFunctionalManager.h"
#include "shell/Navigator.h"
#include "shell/SoundPreloader.h"

namespace {

constexpr const char* kSheet = "loadingScene.plist";
constexpr const char* kPromptSheet = "prompt_tips.plist";
constexpr const char* kMusic = "sound/background.mp3";
constexpr const char* kFreedTextures[] = {"loadingScene.png", "loading_1.png", "loading_2.png",
                                          "loading_3.png", "loading_4.png"};

// Decoded on worker threads side by side before the first frame.
const std::vector<std::string> kLoadingPictures = {
    "loadingScene.png", "prompt_tips.png", "loading_1.png", "loading_2.png",
    "loading_3.png",    "loading_4.png",   "ball_b.png",    "ball_i.png",
    "ball_n.png",       "ball_g.png",      "ball_o.png"};
// The map's pictures, decoded on worker threads beside the loading scene's own and its start.
const std::vector<std::string> kMapPictures = {
    "cards.png",        "map_bg.png",       "topbar_bg.png",      "level_star.png",
    "xp_bg.png",        "counter_bg.png",   "icon_chips.png",     "btn_plus.png",
    "icon_coins.png",   "icon_power.png",   "bonus_wait.png",     "btn_collect.png",
    "btn_skinshop.png", "btn_settings.png", "btn_campaign.png",   "earn_glow.png",
    "btn_earn.png",     "earn_ribbon.png",  "btn_arrow_left.png", "btn_arrow_right.png",
    "marker_pin.png",   "headIcon_1.png",   "guide_panel.png",    "guide_mascot.png",
    "guide_button.png", "map_page_1.png",   "deco_lamp_glow.png", "deco_light_pool.png",
    "dot_open.png",     "dot_locked.png",   "deco_sailboat.png",  "deco_ferry.png",
    "deco_smoke.png",   "deco_buoy.png",    "deco_splash.png",    "deco_fish_coral.png",
    "deco_palm.png"};

std::string progressPictureName(int n) {
    return "loading_" + std::to_string(n) + ".png";
}

}  // namespace

fw::Scene* LoadingScene::scene() {
    LoadingScene* layer = create();
    if (layer == nullptr) return nullptr;
    fw::Scene* scene = fw::Scene::create();
    scene->addChild(layer);
    return scene;
}

bool LoadingScene::init() {
    if (!fw::Layer::init()) return false;
    _mapPictures = fw::ResourcePreload::create(kMapPictures);
    fw::ResourcePreload::create(kLoadingPictures)->finishNow();
    if (!playIntro()) return false;
    // The check builds the map's top bar, so its pictures are in first rather than decoded
    // again here. Without a map to go on to, the game could only stand here: it does not start.
    _mapPictures->finishNow();
    if (!Navigator::mapCanBeBuilt()) return false;
    startProgressPicture();
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kPromptSheet);
    CFunctionalManager* functions = CFunctionalManager::getInstance();
    functions->preloadBackgroundMusic(kMusic);
    functions->CacheAdvertise();
    startSoundPreloading();
    return true;
}

// Without its layout and timeline the screen would never end, so it is not made without them.
bool LoadingScene::playIntro() {
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    fw::ui::LayoutRoot* layout = fw::ui::LayoutLoader::createNode(kLayout);
    fw::ui::LayoutTimeline* timeline = fw::ui::LayoutLoader::createTimeline(kLayout);
    if (!fw::ui::RequiredNodes::check(layout, kLayout, {}) || timeline == nullptr) return false;
    _layoutNode = layout;
    addChild(layout);
    layout->runAction(timeline);
    timeline->gotoFrameAndPlay(0, false);
    timeline->setAnimationEndCallFunc(kAnimation, [this] { onAnimationEnd(); });
    return true;
}

// Four pictures, about a quarter of a second each, over and over; hidden for the first second.
void LoadingScene::startProgressPicture() {
    _progress = fw::Sprite::create();
    _progress->setVisible(false);
    _progress->runAction(fw::RepeatForever::create(fw::ActionFloat::create(
        kProgressCycleSeconds, 1.0, 4.9,
        [this](double value) { showProgressPicture(static_cast<int>(value)); })));
    _progress->runAction(
        fw::Sequence::create(fw::DelayTime::create(kProgressHiddenSeconds), fw::Show::create()));
    addChild(_progress);
}

void LoadingScene::showProgressPicture(int picture) {
    if (picture == _shownPicture) return;
    _shownPicture = picture;
    _progress->initWithFile(progressPictureName(picture));
    _progress->setAnchorPoint(fw::Vec2(0, 0.5f));
    _progress->setPosition(fw::Vec2(kProgressX, kProgressY));
}

// The switch is read here, on the main thread, so the worker shares nothing with the game; with
// effects off it starts and ends without loading anything.
void LoadingScene::startSoundPreloading() {
    User::Instance();  // loads the profile, and with it the switch, before the worker starts
    const bool effectsOn = User::g_effect_on;
    SoundPreloader::start(SoundPreloader::effectNames(), [effectsOn](const std::string& effect) {
        if (effectsOn) fw::AudioEngine::getInstance()->preloadEffect(effect);
    });
}

void LoadingScene::onEnterTransitionDidFinish() {
    fw::Layer::onEnterTransitionDidFinish();
    // Always on this frame, so that runs repeat exactly.
    User* user = User::Instance();
    _nextScene = Navigator::mapScene(user->mapIndex);
    user->fromLoading = true;
}

void LoadingScene::onAnimationEnd() {
    if (!_nextScene) return;
    fw::RefPtr<fw::Scene> next = std::move(_nextScene);
    Navigator::show(next.get());
    // The pictures stop cycling, so the freed textures are not loaded again while the screen
    // fades out.
    if (_progress) _progress->stopAllActions();
    freePictures();
}

void LoadingScene::freePictures() {
    fw::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    auto* textures = fw::TextureCache::getInstance();
    for (const char* texture : kFreedTextures)
        textures->removeTextureForKey(texture);
}
