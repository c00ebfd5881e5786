// The fixture of the popup tests: the built assets with the game's search paths, the offscreen
// renderer, a recording host, a fresh profile, a plain scene the popups are laid over, and no
// warning in the log.
#pragma once

#include <string>

#include "framework/base/Geometry.h"
#include "support/FrameworkTest.h"
#include "support/LogCapture.h"
#include "support/RecordingHost.h"

namespace fw {
class Node;
class Scene;
}  // namespace fw

namespace fwtest {

class PopupTest : public FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The running scene the popups are added to.
    fw::Scene* scene() const { return _scene; }
    // Counts the custom events of that name dispatched from now on.
    int* countEvents(const std::string& name);
    // The names of the sounds played since the last call.
    static std::vector<std::string> takeSounds();
    // Gives the plain scene a sea and a beach, so that screenshots show the backdrop's dimming.
    void paintSeaside();
    // Draws the running scene and writes it as PNG under the build's screens folder.
    void saveScreen(const std::string& name);

    RecordingHost host;
    // The popups run without a single warning (missing pictures, layouts, fonts or nodes).
    LogCapture log;

private:
    fw::Scene* _scene = nullptr;
    std::vector<std::unique_ptr<int>> _counters;
};

}  // namespace fwtest
