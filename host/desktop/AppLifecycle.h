// What the desktop host tells the application about its life: the window was minimised (the
// application goes to the background) or restored (it comes back). The shell fills the
// handlers in; until then they do nothing.
#pragma once

#include <functional>

namespace tidewick {

struct AppLifecycle {
    std::function<void()> didEnterBackground;
    std::function<void()> willEnterForeground;

    void enterBackground() const {
        if (didEnterBackground) didEnterBackground();
    }
    void enterForeground() const {
        if (willEnterForeground) willEnterForeground();
    }
};

}  // namespace tidewick
