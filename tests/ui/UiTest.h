// The fixture of the widget and layout tests: the offscreen software renderer (so pictures load
// as real textures), the generated assets of the build as the resource root with the game's
// "res/" search path, the test layouts of tests/ui/fixtures, and the log's warnings captured.
#pragma once

#include <string>
#include <vector>

#include "support/FrameworkTest.h"

namespace fw {
class Node;
}

namespace fwtest {

class UiTest : public FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a scene holding `node` and steps one frame so that it is on stage.
    void showOnStage(fw::Node* node);
    // The design point at the middle of a node's box.
    static fw::Vec2 centreOf(const fw::Node* node);
    // Loads the widgets' sprite sheet into the frame cache.
    static void loadWidgetSheet();

    const std::vector<std::string>& warnings() const { return _warnings; }

private:
    std::vector<std::string> _warnings;
};

}  // namespace fwtest
