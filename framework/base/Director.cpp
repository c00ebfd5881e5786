// The director runs the game's frames.
#include "framework/base/Director.h"

#include "framework/actions/ActionManager.h"
#include "framework/base/AutoreleasePool.h"
#include "framework/base/Clock.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/Scheduler.h"
#include "framework/scene/FocusNavigator.h"
#include "framework/scene/Scene.h"
#include "framework/scene/TransitionScene.h"

namespace fw {
namespace {

// Keeps one lazily made director and steps it frame by frame through mainLoop(). Scene changes are
// only noted in _nextScene; setNextScene() carries them out at the start of the next step, before
// input, timers and actions run, so no scene is ended in the middle of them. A transition runs as
// the running scene itself and hands over through finishTransition().
Director* g_director = nullptr;
constexpr Size kDefaultWinSize{1334, 750};

}  // namespace

Director* Director::getInstance() {
    if (g_director == nullptr) g_director = new Director();
    return g_director;
}

bool Director::hasInstance() {
    return g_director != nullptr;
}

// The pool is drained while the director still exists, and the pointer is cleared only after the
// delete, so a destructor that calls getInstance() does not create a second director.
void Director::destroyInstance() {
    if (g_director == nullptr) return;
    g_director->endRunningScene();
    AutoreleasePool::getInstance().clear();
    delete g_director;
    g_director = nullptr;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()),
      _focus(std::make_unique<FocusNavigator>()),
      _lastFrameMicros(Clock::nowMicros()) {
    _focus->listenTo(*_eventDispatcher);
}

Director::~Director() {
    // Scenes still held die while the managers they unregister from are alive.
    _focus->forget();
    _nextScene = nullptr;
    _runningScene = nullptr;
    _input.clear();
    // Timers and queued tasks may hold the last references to nodes: they go now, too.
    _scheduler->clear();
}

Size Director::getWinSize() const {
    return _view ? _view->getDesignResolutionSize() : kDefaultWinSize;
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) _animationInterval = seconds;
}

void Director::startAnimation() {
    if (_animating) return;
    _animating = true;
    // Restarting the measurement here keeps the stopped time out of the next delta.
    _lastFrameMicros = Clock::nowMicros();
}

void Director::runWithScene(Scene* scene) {
    if (_runningScene || _nextScene) return;
    replaceScene(scene);
}

// A second call before the next frame overrides the first, and also cancels the already-entered
// mark of a finished transition.
void Director::replaceScene(Scene* scene) {
    if (scene == nullptr) return;
    _nextScene = scene;
    _nextSceneEntered = false;
}

bool Director::isInTransition() const {
    return dynamic_cast<TransitionScene*>(_runningScene.get()) != nullptr;
}

void Director::finishTransition(Scene* inScene) {
    _nextScene = inScene;
    // The incoming scene was entered during the transition, so setNextScene() must not call
    // onEnter() on it again.
    _nextSceneEntered = true;
}

void Director::setNextScene() {
    RefPtr<Scene> next = std::move(_nextScene);
    const bool alreadyEntered = _nextSceneEntered;
    _nextSceneEntered = false;
    auto* transition = dynamic_cast<TransitionScene*>(next.get());
    if (transition != nullptr) {
        // The outgoing scene is handed to the transition without being ended here.
        transition->setOutScene(_runningScene.get());
    } else {
        endRunningScene();
    }
    _runningScene = next;
    Node::markDirty();
    if (alreadyEntered) return;
    _runningScene->onEnter();
    if (transition == nullptr) _runningScene->onEnterTransitionDidFinish();
}

void Director::endRunningScene() {
    if (!_runningScene) return;
    // The local reference keeps the scene alive through all three calls.
    RefPtr<Scene> ending = std::move(_runningScene);
    ending->onExitTransitionDidStart();
    ending->onExit();
    ending->cleanup();
}

void Director::mainLoop() {
    if (!_animating) return;
    const int64_t now = Clock::nowMicros();
    // A clock that stood still or went back gives 0; 16,000 microseconds give 0.016 seconds.
    _deltaTime = now > _lastFrameMicros ? static_cast<float>(now - _lastFrameMicros) / 1e6f : 0.0f;
    _lastFrameMicros = now;
    ++_totalFrames;
    _actionManager->beginFrame();
    if (_nextScene) setNextScene();
    _scheduler->runMainThreadQueue();
    _input.deliver(*_eventDispatcher, !isInTransition());
    _scheduler->update(_deltaTime);
    _actionManager->update(_deltaTime);
    if (_frameDrawer && _runningScene) _frameDrawer(_runningScene.get());
    AutoreleasePool::getInstance().clear();
}

}  // namespace fw
