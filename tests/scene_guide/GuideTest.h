// The fixture of the guide's tests: the game's generated assets, search paths and configuration,
// the offscreen renderer (so pictures load and frames can be looked at), and plain screens
// standing in for the screens that offer guide steps.
#pragma once

#include <string>
#include <vector>

#include "framework/render/Image.h"
#include "support/FrameCapture.h"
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
    // The screen the shown panel lies over, or nullptr.
    fw::Node* shownOver();
    // Taps the shown panel's button that moves on.
    void tapNext();

    std::vector<std::string> warnings;
    int guideOverEvents = 0;
};

}  // namespace fwtest
