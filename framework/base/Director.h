// The director runs the game's frames: it holds the running scene and replaces it (at the next
// frame boundary, optionally through a transition), owns the scheduler, the action manager, the
// event dispatcher, the keyboard's focus and the input queue, knows the view and its design size,
// and steps one frame at a time: main-thread queue, input, timers, actions, drawing, then the
// autorelease pool.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/Geometry.h"
#include "framework/base/InputQueue.h"
#include "framework/base/RefPtr.h"
#include "framework/base/View.h"

namespace fw {

class ActionManager;
class EventDispatcher;
class FocusNavigator;
class Scene;
class Scheduler;

class Director {
public:
    // Draws the running scene at the end of a frame step (the renderer installs one).
    using FrameDrawer = std::function<void(Scene*)>;

    static Director* getInstance();
    static bool hasInstance();
    // Ends the running scene and frees the director with everything it owns.
    static void destroyInstance();

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }
    InputQueue* getInputQueue() { return &_input; }
    // The keyboard's focus over the running scene's controls (it hears the dispatcher's keys).
    FocusNavigator* getFocusNavigator() const { return _focus.get(); }

    View* getView() const { return _view.get(); }
    void setView(View* view) { _view = view; }
    // The design size when a view is set, else the default window size.
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {}; }

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return _animationInterval; }
    void setDisplayStats(bool display) { _displayStats = display; }
    bool isDisplayStats() const { return _displayStats; }
    void startAnimation();
    // Stopped: frame steps do nothing at all until started again.
    void stopAnimation() { _animating = false; }
    bool isAnimating() const { return _animating; }

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene.get(); }
    bool isInTransition() const;
    // Called by a transition at its end: its incoming scene becomes the running scene.
    void finishTransition(Scene* inScene);

    // One frame step, timed by the clock.
    void mainLoop();
    unsigned long getTotalFrames() const { return _totalFrames; }
    float getDeltaTime() const { return _deltaTime; }
    void setFrameDrawer(FrameDrawer drawer) { _frameDrawer = std::move(drawer); }

private:
    Director();
    ~Director();

    void setNextScene();
    void endRunningScene();

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    std::unique_ptr<FocusNavigator> _focus;
    InputQueue _input;
    RefPtr<View> _view;
    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;
    bool _nextSceneEntered = false;
    FrameDrawer _frameDrawer;

    double _animationInterval = 1.0 / 60;
    bool _displayStats = false;
    bool _animating = true;
    int64_t _lastFrameMicros = 0;
    unsigned long _totalFrames = 0;
    float _deltaTime = 0;
};

}  // namespace fw
