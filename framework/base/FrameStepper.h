// Steps the director frame by frame on the virtual clock, each frame exactly 1/60 s, so that
// tests, scripted runs and headless play see the same times to the microsecond (frame n stands
// at n/60 s after the start).
#pragma once

#include <cstdint>
#include <functional>

namespace fw {

class FrameStepper {
public:
    static constexpr int kFramesPerSecond = 60;

    // Advances the clock by one frame and runs the director's frame step, `frames` times.
    void stepFrames(int frames);
    // As many whole frames as `seconds` takes, rounded to the nearest frame.
    void stepSeconds(double seconds);
    int64_t framesStepped() const { return _frames; }
    // Called at the start of every frame step, after the clock moved (benchmarks time frames).
    void setBeforeEachFrame(std::function<void()> hook) { _beforeEachFrame = std::move(hook); }

private:
    int64_t _frames = 0;
    std::function<void()> _beforeEachFrame;
};

}  // namespace fw
