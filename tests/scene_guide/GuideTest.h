// The fixture of the guide's tests: the game's generated assets and search paths, the offscreen
// renderer (so pictures load and frames can be looked at), twelve chapters in the engine, and
// plain screens standing in for the map, the bet scene and the play scene.
#pragma once

#include <string>
#include <vector>

#include "framework/render/Image.h"
#include "support/FrameworkTest.h"

class GuideManager;

namespace fw {
class Node;
class Scene;
namespace ui {
class LayoutRoot;
}
}  // namespace fw

namespace fwtest {

class GuideTest : public FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A running plain screen with a white backdrop, standing in for one of the game's scenes.
    fw::Scene* showPlainScreen();
    // Starts the profile at a saved guide index, as a restart would.
    void saveGuideIndex(int index);
    GuideManager* guide();
    // The step layout shown now, or nullptr.
    fw::ui::LayoutRoot* shownPanel();
    std::string shownLayoutName();
    // Taps the shown panel's button that moves on.
    void tapNext();
    fw::Image drawFrame();
    // Keeps the frame for a person to look at when TIDEWICK_SHOT_DIR is set.
    static void keepShot(const fw::Image& frame, const std::string& name);

    std::vector<std::string> warnings;
    int guideOverEvents = 0;
};

}  // namespace fwtest
