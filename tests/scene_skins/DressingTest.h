// The fixture of the skin shop and head icon tests: the game's generated assets, search paths and
// configuration (the 32 card skins), the offscreen renderer, a recording host, and a plain
// screen for the layers to lie over.
#pragma once

#include <string>
#include <vector>

#include "framework/render/Image.h"
#include "support/FrameCapture.h"
#include "support/FrameworkTest.h"
#include "support/RecordingHost.h"

namespace fw {
class Node;
class Scene;
}  // namespace fw

namespace fwtest {

class DressingTest : public FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts `layer` over a running plain screen and lets it grow in.
    void showOver(fw::Node* layer);

    fw::Scene* screen = nullptr;
    std::vector<std::string> warnings;
    int userDataEvents = 0;
    std::unique_ptr<RecordingHost> host;
};

}  // namespace fwtest
