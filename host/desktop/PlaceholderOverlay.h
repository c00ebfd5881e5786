// The picture the desktop shows in place of a phone's interstitial or reward video: a dark sea
// panel over the running scene with a caption and the seconds left, which takes every touch
// while it stands. Its end is timed apart from the scene, so the result still arrives when the
// game changes scene meanwhile.
#pragma once

#include <functional>
#include <string>

namespace tidewick::host {

class PlaceholderOverlay {
public:
    // Shows the overlay for `seconds` of game time, then removes it and runs `done`.
    static void show(const std::string& caption, float seconds, std::function<void()> done);
    // True while an overlay stands and takes the touches, whichever scene runs.
    static bool isShowing();
};

}  // namespace tidewick::host
