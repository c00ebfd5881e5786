// Playing a recording back: each event comes in after the frames it was recorded after, each
// frame of a window takes its measured time and each scripted frame 1/60 s, and a script line
// that cannot run stops the replay there.
#include "desktop/RunReplayer.h"

#include <gtest/gtest.h>

#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/scene/Scene.h"
#include "support/FrameworkTest.h"

namespace {

using tidewick::host::RunRecording;
using tidewick::host::RunReplayer;
using Phase = fw::EventTouch::Phase;

// Plays recordings built in memory and notes what reaches the game, and when. SetUp runs an empty
// scene, remembers the clock and points the replayer's targets at `heard`; touches take another
// way, through the event dispatcher to a listener. Each note carries the virtual time since
// `start` in microseconds, so one comparison checks order and timing together. The tests then call
// playAll, whose result is empty on success or the reason the replay stopped.
class RunReplayerTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        runScene(fw::Scene::create());
        // Taken once the scene is running, so the times in `heard` count the replay's frames and
        // not the setup.
        start = fw::Clock::nowMicros();
        auto* listener = fw::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](fw::Touch*, fw::Event*) {
            heard.push_back("touch at " + std::to_string(fw::Clock::nowMicros() - start));
            return true;
        };
        fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
            listener, 1);
        targets.lifecycle = [this](bool background) {
            heard.push_back((background ? "background at " : "foreground at ") + now());
        };
        targets.hostResult = [this](int operation, int, bool) {
            heard.push_back("host " + std::to_string(operation) + " at " + now());
        };
        // The returned text is the reason a line could not run, and an empty one means success.
        // "dump stop" is the line this fixture fails on purpose.
        targets.scriptLine = [this](const std::string& line) {
            heard.push_back(line + " at " + now());
            return line == "dump stop" ? std::string("cannot write") : std::string();
        };
    }
    std::string now() const { return std::to_string(fw::Clock::nowMicros() - start); }

    int64_t start = 0;
    RunReplayer::Targets targets;
    std::vector<std::string> heard;
};

// The background call comes straight after the first frame, at 10000. The touch is recorded at the
// same place but is delivered within the next frame, when the clock has moved on by 250000, so it
// is heard at 260000. The final step of 0 runs a third frame without moving the clock.
TEST_F(RunReplayerTest, AWindowsEventsComeAfterTheirFramesWhichTakeTheirMeasuredTimes) {
    RunRecording recording;
    recording.header.timing = RunRecording::Timing::Measured;
    recording.events = {
        {0, RunRecording::Step{10000}},
        {1, fw::InputQueue::TouchInput{0, Phase::Began, {5, 5}}},
        {1, RunRecording::Lifecycle{true}},
        {1, RunRecording::Step{250000}},
        {2, RunRecording::HostResult{7, 0, true}},
        {2, RunRecording::Step{0}},
    };
    recording.frames = 3;
    EXPECT_EQ(RunReplayer(recording, targets).playAll(), "");
    EXPECT_EQ(heard, (std::vector<std::string>{"background at 10000", "touch at 260000",
                                               "host 7 at 260000"}));
    EXPECT_EQ(fw::Clock::nowMicros() - start, 260000);
}

// The header keeps its default timing and there are no steps, so three frames take 50000
// microseconds and six take 100000. The failing line is noted, but the lifecycle event after it
// must not be.
TEST_F(RunReplayerTest, AScriptsFramesAreASixtiethAndALineThatCannotRunStopsTheReplay) {
    RunRecording recording;
    recording.events = {
        {3, RunRecording::ScriptLine{"dump a"}},
        {3, RunRecording::Lifecycle{false}},
        {6, RunRecording::ScriptLine{"dump stop"}},
        {6, RunRecording::Lifecycle{true}},
    };
    // Far beyond the failing line at frame 6: had the replay gone on, the clock would stand at ten
    // seconds.
    recording.frames = 600;
    RunReplayer replayer(recording, targets);
    EXPECT_EQ(replayer.playAll(), "cannot write");
    EXPECT_EQ(heard, (std::vector<std::string>{"dump a at 50000", "foreground at 50000",
                                               "dump stop at 100000"}));
    EXPECT_EQ(fw::Clock::nowMicros() - start, 100000);
    // Once stopped, the replayer runs no further frame.
    EXPECT_FALSE(replayer.stepFrame());
}

// With no frame count the replay ends at the last event, after two frames. Two sixtieths are
// 33333.3 microseconds, cut to 33333; adding a rounded 16667 twice would give 33334.
TEST_F(RunReplayerTest, ARunThatStoppedBeforeItsEndPlaysUpToItsLastEvent) {
    RunRecording recording;
    recording.events = {{2, RunRecording::Lifecycle{true}}};
    EXPECT_EQ(RunReplayer(recording, targets).playAll(), "");
    EXPECT_EQ(heard, std::vector<std::string>{"background at 33333"});
    EXPECT_EQ(fw::Clock::nowMicros() - start, 33333);
}

}  // namespace
