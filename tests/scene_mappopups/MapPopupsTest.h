// The fixture of the map popup and prompt tests: the game's built assets and search paths, the
// offscreen renderer (so pictures load and screens can be shot), a recording host and URL
// opener, and a plain sea-coloured scene for the popups to open over.
#pragma once

#include <string>
#include <vector>

#include "support/FrameworkTest.h"
#include "support/LogCapture.h"
#include "support/RecordingHost.h"

namespace fw {
class Node;
class Scene;
}  // namespace fw

namespace fwtest {

class MapPopupsTest : public FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    fw::Scene* scene() const { return _scene; }
    // The effects played since the last call, by file name.
    std::vector<std::string> takeEffects();
    // Draws the running scene and writes it as NAME.png into $TIDEWICK_SCREENS_DIR (when set)
    // and into the test's data directory; answers the path in the data directory.
    std::string shoot(const std::string& name);
    // The host calls so far, and the links opened.
    std::vector<std::string> takeHostCalls() { return host->takeCalls(); }
    // Warnings holding `part` are expected, not a failure at the end; answers how many so far.
    int expectWarnings(const std::string& part);
    std::vector<std::string> openedLinks;
    std::unique_ptr<RecordingHost> host;

private:
    fw::Scene* _scene = nullptr;
    // Every test ends with no warning: a missing picture, frame or layout shows up here.
    std::unique_ptr<LogCapture> _log;
    std::vector<std::string> _expectedWarnings;
};

}  // namespace fwtest
