// The desktop window: an SDL2 window titled "Tidewick Bingo" and the version, showing the game's
// icon, 1334 x 750 scaled down to fit the screen and resizable, with the design area stretched
// to it. It runs the director at the
// animation interval (vsync, and a timed wait so an idle window sleeps), feeds it input, and
// reports minimise and restore to the application's lifecycle handlers. Closing it ends run().
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "AppLifecycle.h"
#include "DesktopInput.h"
#include "framework/base/Geometry.h"

struct SDL_Window;
union SDL_Event;

namespace fw {
class Scene;
}

namespace tidewick {

class DesktopWindow {
public:
    // The icon picture among the assets.
    static constexpr const char* kIconFile = "icon/hicolor/128x128/apps/tidewick.png";
    static constexpr fw::Size kDesignSize{1334, 750};

    explicit DesktopWindow(const AppLifecycle& lifecycle) : _lifecycle(lifecycle) {}
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Opens the window and its renderer and gives the director a view; false (logged) if SDL
    // cannot.
    bool open();
    // Runs frames until the window is closed or stop() is called.
    void run(fw::Scene* firstScene);
    void stop() { _running = false; }
    // What each frame runs in place of the director's own step (a recorded run times it, a
    // replay plays the recording's next frame); the run ends when it answers false.
    void setFrameStep(std::function<bool()> step) { _frameStep = std::move(step); }
    // Off, the window's input and its minimise and restore reach nothing (a replay brings its
    // own); closing the window still ends the run.
    void setLiveInput(bool live) { _liveInput = live; }

    // "Tidewick Bingo" and the game's version.
    static std::string title();
    // The window size for a usable screen area: the design size, scaled down (never up) to fit.
    static fw::Size fittedSize(const fw::Size& usable);

private:
    // The renderer for the window, the frame drawer and the view.
    bool startDrawing(const fw::Size& windowSize);
    // Gives the window the game's icon; a missing icon is logged and the window keeps none.
    void showIcon();
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    // Sleeps until the next frame is due, handling events as they come.
    void waitUntil(uint64_t dueMicros);

    const AppLifecycle& _lifecycle;
    DesktopInput _input;
    std::function<bool()> _frameStep;
    bool _liveInput = true;
    SDL_Window* _window = nullptr;
    bool _running = false;
    bool _minimised = false;
    bool _sdlStarted = false;
    bool _gamepadsStarted = false;
};

}  // namespace tidewick
