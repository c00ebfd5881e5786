// Drawing the running scene in a test and keeping frames for a person to look at.
#include "support/FrameCapture.h"

#include <cstdlib>

#include "framework/base/Director.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"

namespace fwtest {

fw::Image drawRunningScene() {
    fw::SceneRenderer::drawScene(fw::Director::getInstance()->getRunningScene(),
                                 fw::Renderer::current());
    fw::Image frame;
    fw::Renderer::current().capture(frame);
    return frame;
}

void keepShot(const fw::Image& frame, const std::string& name) {
    if (const char* folder = std::getenv("TIDEWICK_SHOT_DIR")) {
        frame.savePng(std::string(folder) + "/" + name);
    }
}

}  // namespace fwtest
