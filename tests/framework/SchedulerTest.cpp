// Timers fire at their interval, repeat count and first delay, by target and key, and the
// main-thread queue runs what other threads post, at the start of the next frame.
#include "framework/base/Scheduler.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "framework/base/Director.h"
#include "framework/base/RefPtr.h"
#include "framework/scene/Node.h"
#include "framework/scene/Scene.h"
#include "support/FrameworkTest.h"

namespace {

// The tests drive the Director's own scheduler by stepping whole frames. Time comes only from
// those steps, at 60 frames to the second, so every expected firing can be named by its frame
// number.
class SchedulerTest : public fwtest::FrameworkTest {
protected:
    fw::Scheduler& scheduler() { return *fw::Director::getInstance()->getScheduler(); }
    // Frame numbers (1-based) on which the callback fired.
    std::vector<int> firedFrames;
    int frame = 0;
    // The lambda writes into the fixture, so it must not outlive it.
    fw::Scheduler::Callback recorder() {
        return [this](float) { firedFrames.push_back(frame); };
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted up before the frame runs, so a callback inside the first frame records 1 and
            // not 0.
            ++frame;
            stepFrames(1);
        }
    }
    // Only its address is used, as the timers' target; the value is never read.
    int target = 0;
};

struct TimerCase {
    float interval;
    // Counts the firings after the first: a repeat of 2 gives three firings.
    unsigned repeat;
    float delay;
    std::vector<int> expectedFrames;
};

TEST_F(SchedulerTest, FiresByIntervalRepeatAndDelay) {
    // The third case, worked out: 0.25 s is 15 frames, then one second is 60 more each time,
    // giving 15, 75 and 135.
    const TimerCase cases[] = {
        {1.0f, fw::Scheduler::kRepeatForever, 0.0f, {60, 120, 180}},
        {0.5f, 1, 0.0f, {30, 60}},        // the first firing and one repeat
        {1.0f, 2, 0.25f, {15, 75, 135}},  // delay first, then every interval
        {0.0f, 2, 0.0f, {1, 2, 3}},       // every frame
        {0.0f, 0, 2.0f, {120}},           // once, after a delay
    };
    for (const auto& c : cases) {
        firedFrames.clear();
        frame = 0;
        scheduler().schedule(recorder(), &target, c.interval, c.repeat, c.delay, false, "t");
        // 200 frames run past the last expected firing, so a bounded timer that fired once too
        // often would show.
        step(200);
        // The cases share one target and the key "t", so the old timer has to go before the next
        // one is scheduled.
        scheduler().unscheduleAllForTarget(&target);
        EXPECT_EQ(firedFrames, c.expectedFrames)
            << "interval " << c.interval << " repeat " << c.repeat << " delay " << c.delay;
    }
}

TEST_F(SchedulerTest, KeepsLeftoverTimeSoAOneSecondClockDoesNotDrift) {
    int ticks = 0;
    scheduler().schedule([&](float) { ++ticks; }, &target, 1.0f, false, "clock");
    // 1800 frames are 30 seconds. If each tick threw away its leftover and came a frame late, 1800
    // / 61 would give only 29 ticks.
    step(60 * 30);
    EXPECT_EQ(ticks, 30);
}

TEST_F(SchedulerTest, UnscheduleByKeyLeavesOtherKeys) {
    int a = 0, b = 0;
    scheduler().schedule([&](float) { ++a; }, &target, 0, false, "a");
    scheduler().schedule([&](float) { ++b; }, &target, 0, false, "b");
    step(2);
    scheduler().unschedule("a", &target);
    step(2);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    EXPECT_FALSE(scheduler().isScheduled("a", &target));
    EXPECT_TRUE(scheduler().isScheduled("b", &target));
}

TEST_F(SchedulerTest, CallbackMayUnscheduleItselfAndScheduleAnother) {
    int first = 0, second = 0;
    scheduler().schedule(
        [&](float) {
            ++first;
            // The callback goes on using its captures after removing its own timer, so the
            // scheduler must keep the function alive until it returns.
            scheduler().unschedule("first", &target);
            scheduler().schedule([&](float) { ++second; }, &target, 0, false, "second");
        },
        &target, 0, false, "first");
    step(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);  // added during frame 1, first fires in frame 2
}

TEST_F(SchedulerTest, PausedTargetsDoNotTick) {
    int ticks = 0;
    scheduler().schedule([&](float) { ++ticks; }, &target, 0, false, "t");
    scheduler().pauseTarget(&target);
    step(5);
    EXPECT_EQ(ticks, 0);
    scheduler().resumeTarget(&target);
    step(5);
    // The five paused frames are not made up for: only the five after resuming count.
    EXPECT_EQ(ticks, 5);
}

TEST_F(SchedulerTest, NodeTimersRunOnlyWhileOnStage) {
    auto* scene = fw::Scene::create();
    runScene(scene);
    // The RefPtr keeps the node alive while it has no parent, both before it is added and between
    // the removals.
    fw::RefPtr<fw::Node> node = fw::Node::create();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0, "t");
    step(3);
    EXPECT_EQ(ticks, 0);  // not on stage yet
    scene->addChild(node);
    step(3);
    EXPECT_EQ(ticks, 3);
    // Without cleanup the timer stays with the node and merely rests, so it resumes by itself when
    // the node is added again.
    node->removeFromParentAndCleanup(false);
    step(3);
    EXPECT_EQ(ticks, 3);
    scene->addChild(node);
    step(1);
    EXPECT_EQ(ticks, 4);
    node->removeFromParent();  // with cleanup: the timer is gone
    EXPECT_FALSE(node->isScheduled("t"));
}

TEST_F(SchedulerTest, MainThreadQueueRunsPostedTasksInOrderAtTheNextFrame) {
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            // Takes i by value, because the task runs after the loop and its variable are gone.
            scheduler().performFunctionInMainThread([&order, i] { order.push_back(i); });
        }
    });
    // Joining first means all three tasks are queued before the frame, and the empty list then
    // shows that none ran on the worker.
    worker.join();
    EXPECT_TRUE(order.empty());
    step(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

}  // namespace
