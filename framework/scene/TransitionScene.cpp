// A scene that leads from the running scene to the next one over a duration.
#include "framework/scene/TransitionScene.h"

#include <algorithm>

#include "framework/base/Director.h"

namespace fw {

// Times the change between two scenes and passes their lifecycle calls on in order. onEnter starts
// the incoming scene and the clock, update counts to the duration and asks the director to finish,
// and onExit then ends the outgoing scene and tells the incoming one that the transition is over.
bool TransitionScene::initWithDuration(float duration, Scene* inScene) {
    if (inScene == nullptr || !Scene::init()) return false;
    _duration = std::max(0.0f, duration);
    _inScene = inScene;
    return true;
}

float TransitionScene::getProgress() const {
    // A zero duration counts as complete, which also avoids dividing by zero.
    return _duration <= 0 ? 1.0f : std::clamp(_elapsed / _duration, 0.0f, 1.0f);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (_outScene) _outScene->onExitTransitionDidStart();
    _inScene->onEnter();
    _elapsed = 0;
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    _elapsed += dt;
    // The small tolerance absorbs rounding in the summed frame times, so 0.49995 already ends a
    // 0.5 second transition.
    if (_elapsed + 1e-4f < _duration) return;
    unscheduleUpdate();
    finish();
}

void TransitionScene::finish() {
    Director::getInstance()->finishTransition(_inScene.get());
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (_outScene) {
        _outScene->onExit();
        _outScene->cleanup();
    }
    _inScene->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    _outScene = nullptr;
}

void TransitionScene::visit(DrawContext& context, const AffineTransform& parentToWorld) {
    if (_outScene) _outScene->visit(context, parentToWorld);
    if (_inScene) _inScene->visit(context, parentToWorld);
}

}  // namespace fw
