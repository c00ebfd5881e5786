// Drawing the running scene in a test with the installed renderer and reading the frame back,
// and keeping a frame as PNG for a person to look at when TIDEWICK_SHOT_DIR names a folder.
#pragma once

#include <string>

#include "framework/render/Image.h"

namespace fwtest {

fw::Image drawRunningScene();
void keepShot(const fw::Image& frame, const std::string& name);

}  // namespace fwtest
