// Steps the director frame by frame on the virtual clock.
#include "framework/base/FrameStepper.h"

#include <cmath>

#include "framework/base/Clock.h"
#include "framework/base/Director.h"

namespace fw {

// Drives the director on a clock of whole microseconds. Each step advances by the difference of
// two truncated frame times, so rounding never builds up: the first three frames take 16666, 16667
// and 16667, together exactly 50000.
void FrameStepper::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        const int64_t before = _frames * 1000000 / kFramesPerSecond;
        ++_frames;
        const int64_t after = _frames * 1000000 / kFramesPerSecond;
        Clock::advanceMicros(after - before);
        if (_beforeEachFrame) _beforeEachFrame();
        Director::getInstance()->mainLoop();
    }
}

void FrameStepper::stepSeconds(double seconds) {
    // Halves round up: 0.025 s is 1.5 frames and runs 2.
    stepFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

}  // namespace fw
