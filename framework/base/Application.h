// The game's application delegate, as the host sees it: the host asks it for the context
// attributes before it makes the window, tells it when launching has finished, and when the
// application goes to the background and comes back. One delegate per run.
#pragma once

namespace fw {

class Application {
public:
    // The delegate made last, or nullptr.
    static Application* getInstance();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Asked before the view exists (View::setContextAttributes).
    virtual void initGLContextAttrs() {}
    // True when the game is ready to run.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace fw
