// The first screen of the game. While the intro animation of its layout plays, it prepares
// what the rest of the game needs: the prompts' sprite sheet, the background music, an
// interstitial advertisement, every sound effect (on a worker thread nobody waits for) and the
// map (its pictures decoded on worker threads beside the scene's own). When the animation ends it
// gives way to the map and frees its own pictures.
#pragma once

#include "framework/base/RefPtr.h"
#include "framework/resources/ResourcePreload.h"
#include "framework/scene/Layer.h"

namespace fw {
class Scene;
class Sprite;
}  // namespace fw

class LoadingScene : public fw::Layer {
public:
    static constexpr const char* kLayout = "loadingScene.csb";
    static constexpr const char* kAnimation = "loading";
    static constexpr float kProgressCycleSeconds = 1.0f;
    static constexpr float kProgressHiddenSeconds = 1.0f;
    static constexpr float kProgressX = 507;
    static constexpr float kProgressY = 100;

    // A new scene holding one loading layer.
    static fw::Scene* scene();
    static LoadingScene* create() { return fw::create<LoadingScene>(); }

    bool init() override;
    void onEnterTransitionDidFinish() override;

    fw::Sprite* getProgressPicture() const { return _progress; }
    fw::Scene* getNextScene() const { return _nextScene.get(); }

private:
    bool playIntro();
    void startProgressPicture();
    void showProgressPicture(int picture);
    static void startSoundPreloading();
    void onAnimationEnd();
    static void freePictures();

    fw::Node* _layoutNode = nullptr;
    fw::Sprite* _progress = nullptr;
    int _shownPicture = 0;
    fw::RefPtr<fw::Scene> _nextScene;
    fw::RefPtr<fw::ResourcePreload> _mapPictures;
};
