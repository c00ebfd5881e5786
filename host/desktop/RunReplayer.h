// Plays a recording back, frame by frame: before each frame what came in after the frame before
// it (inputs into the director's queue, trips to the background and back, host results,
// script lines), then the frame itself, timed as the recorded run timed it (1/60 s, or the
// measured time of each of a window's frames), with the web replies it got at its start.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "desktop/RunRecording.h"
#include "framework/base/FrameStepper.h"

namespace tidewick::host {

class RunReplayer {
public:
    // Where the events go that do not go into the input queue. A script line answers why it
    // could not run, or an empty text.
    struct Targets {
        std::function<void(bool background)> lifecycle;
        std::function<void(int operation, int result, bool success)> hostResult;
        std::function<std::string(const std::string& line)> scriptLine;
    };

    // From here on the game's web requests wait for the recording's replies (make it before the
    // game launches, which may send one).
    RunReplayer(const RunRecording& recording, Targets targets);
    ~RunReplayer();
    RunReplayer(const RunReplayer&) = delete;
    RunReplayer& operator=(const RunReplayer&) = delete;

    // Plays the next frame and what came before it; false when the recording has no more (or a
    // script line could not run: failure() says why).
    bool stepFrame();
    // Plays every frame; answers failure().
    std::string playAll();
    const std::string& failure() const { return _failure; }

private:
    int64_t lastFrame() const;
    // Applies the events that came after `_frames` frames, up to that frame's step.
    void applyWaitingEvents();
    void apply(const RunRecording::Action& action);
    // Hands the replies of the frame about to run to the requests waiting for them, at the
    // start of that frame as the network's replies come.
    void handOverReplies();
    void answer(const fw::HttpResponse& reply);

    const RunRecording& _recording;
    Targets _targets;
    fw::FrameStepper _fixedFrames;
    std::vector<fw::HttpRequest> _waitingRequests;
    size_t _next = 0;
    int64_t _frames = 0;
    std::string _failure;
};

}  // namespace tidewick::host
