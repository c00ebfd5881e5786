// A run without a window: the offscreen software renderer at the design size, the virtual clock
// from a fixed date (so that every run draws the same frames), a number of frames stepped, and
// the last frame written as PNG.
#pragma once

#include <functional>
#include <string>

namespace fw {
class Scene;
}

namespace tidewick {

class HeadlessRun {
public:
    // Frames stepped before the shot: one second, so that particles and actions are under way.
    static constexpr int kFramesBeforeShot = 60;

    // Builds the scene, steps the frames, writes `shotFile`; answers the process exit code.
    static int shoot(const std::function<fw::Scene*()>& makeScene, const std::string& shotFile);

    // The offscreen renderer at the design size and a view for the director; false when the
    // renderer cannot be made. The clock is the caller's to set.
    static bool prepare();
    // Writes the frame drawn last as PNG.
    static bool writeShot(const std::string& shotFile);
};

}  // namespace tidewick
