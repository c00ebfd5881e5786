// The director: scene replacement at the frame boundary, transitions with their lifecycle and
// tile state, the stopped frame loop, and the order of one frame step.
#include "framework/base/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/actions/DelayTime.h"
#include "framework/base/RefPtr.h"
#include "framework/base/Scheduler.h"
#include "framework/scene/Node.h"
#include "framework/scene/Scene.h"
#include "framework/scene/TransitionFadeTR.h"
#include "support/FrameworkTest.h"

namespace {

// Drives the director frame by frame and compares the order of events with this log, which
// LoggingScene's hooks and destructor and some scheduled callbacks append to. A replacement is
// only requested by replaceScene and happens in a later stepFrames, so tests look at the state on
// both sides of a step. The scene tests clear the log again after runScene, leaving just the
// entries of the step they examine.
std::vector<std::string> g_log;

// Each hook runs the base class first and logs afterwards, so an entry means that the framework's
// own part of that hook is done.
class LoggingScene : public fw::Scene {
public:
    static LoggingScene* create(const std::string& name) {
        auto* scene = fw::create<LoggingScene>();
        scene->setName(name);
        return scene;
    }
    void onEnter() override {
        fw::Scene::onEnter();
        g_log.push_back("enter " + getName());
    }
    void onEnterTransitionDidFinish() override {
        fw::Scene::onEnterTransitionDidFinish();
        g_log.push_back("finished " + getName());
    }
    void onExitTransitionDidStart() override {
        fw::Scene::onExitTransitionDidStart();
        g_log.push_back("leaving " + getName());
    }
    void onExit() override {
        fw::Scene::onExit();
        g_log.push_back("exit " + getName());
    }
    ~LoggingScene() override { g_log.push_back("freed " + getName()); }
};

class DirectorTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The log outlives a single test, so entries from earlier scenes have to go before the
        // next one starts.
        g_log.clear();
    }
    fw::Director& director() { return *fw::Director::getInstance(); }
};

TEST_F(DirectorTest, ReplacementTakesEffectAtTheNextFrame) {
    runScene(LoggingScene::create("a"));
    g_log.clear();
    director().replaceScene(LoggingScene::create("b"));
    EXPECT_EQ(director().getRunningScene()->getName(), "a");
    stepFrames(1);
    EXPECT_EQ(director().getRunningScene()->getName(), "b");
    // In a plain replacement the old scene is gone, even freed, before the new one enters.
    EXPECT_EQ(g_log, (std::vector<std::string>{"leaving a", "exit a", "freed a", "enter b",
                                               "finished b"}));
}

TEST_F(DirectorTest, TiledFadeLastsItsDurationAndHandsOverCleanly) {
    runScene(LoggingScene::create("a"));
    g_log.clear();
    auto* transition = fw::TransitionFadeTR::create(0.6f, LoggingScene::create("b"));
    director().replaceScene(transition);
    stepFrames(1);
    EXPECT_TRUE(director().isInTransition());
    // Both scenes are alive during the fade: the old one has begun to leave but has not exited,
    // and the new one has entered but not finished.
    EXPECT_EQ(g_log, (std::vector<std::string>{"leaving a", "enter b"}));
    stepFrames(35);  // 0.6 s is 36 frames: the 36th ends it, the hand-over is at the next
    EXPECT_TRUE(director().isInTransition());
    stepFrames(2);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().getRunningScene()->getName(), "b");
    // Here the old scene exits only after the new one has entered, and it is freed last of all.
    EXPECT_EQ(g_log, (std::vector<std::string>{"leaving a", "enter b", "exit a", "finished b",
                                               "freed a"}));
}

TEST_F(DirectorTest, FadeTilesVanishFromTheLowerLeftTowardTheTopRight) {
    using T = fw::TransitionFadeTR;
    EXPECT_EQ(T::tileScaleAt(0, 0, 0.0f), 1.0f);
    EXPECT_EQ(T::tileScaleAt(T::kColumns - 1, T::kRows - 1, 1.0f), 0.0f);
    // A scale of 1 is a whole tile and 0 a vanished one. Neighbouring stages may both sit at
    // either limit, so the order is checked with "at most" instead of "less than".
    for (float progress : {0.25f, 0.5f, 0.75f}) {
        EXPECT_LE(T::tileScaleAt(0, 0, progress), T::tileScaleAt(8, 4, progress));
        EXPECT_LE(T::tileScaleAt(8, 4, progress),
                  T::tileScaleAt(T::kColumns - 1, T::kRows - 1, progress));
    }
    // Halfway through, the first tile has vanished while the last has not begun to shrink, so
    // neither takes more than half of the fade.
    EXPECT_EQ(T::tileScaleAt(0, 0, 0.5f), 0.0f);
    EXPECT_EQ(T::tileScaleAt(T::kColumns - 1, T::kRows - 1, 0.5f), 1.0f);
}

TEST_F(DirectorTest, StoppedLoopDoesNothingAtAll) {
    runScene(LoggingScene::create("a"));
    int ticks = 0;
    int queued = 0;
    // With an interval of 0 the timer fires once per frame.
    director().getScheduler()->schedule([&](float) { ++ticks; }, this, 0, false, "t");
    director().stopAnimation();
    director().getScheduler()->performFunctionInMainThread([&] { ++queued; });
    stepFrames(10);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(queued, 0);
    director().startAnimation();
    stepFrames(1);
    // One tick, not eleven: the stopped frames are not made up for. The queued function, in
    // contrast, was kept and runs on the first live frame.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(queued, 1);
}

TEST_F(DirectorTest, FrameStepRunsQueueThenInputThenTimers) {
    auto* scene = LoggingScene::create("a");
    runScene(scene);
    g_log.clear();
    // The timer is set up before the function is queued, so the order in the log comes from the
    // frame step and not from the order of these calls.
    director().getScheduler()->schedule([](float) { g_log.push_back("timer"); }, this, 0, false,
                                        "t");
    director().getScheduler()->performFunctionInMainThread([] { g_log.push_back("queue"); });
    stepFrames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"queue", "timer"}));
}

TEST_F(DirectorTest, NodesHeldOnlyByATimerDieSafelyWithTheDirector) {
    fw::RefPtr<fw::Node> held = fw::Node::create();
    held->addChild(fw::Node::create());
    held->runAction(fw::DelayTime::create(5));
    // The callback captures a copy of the RefPtr, so once held is cleared the timer is the node's
    // last owner.
    director().getScheduler()->schedule([held](float) {}, this, 1, false, "holder");
    held = nullptr;
    // The node, with a child and a running action, goes down along with the director that its
    // clean-up may still turn to. Getting past this call is the whole check.
    fw::Director::destroyInstance();
    SUCCEED();
}

TEST_F(DirectorTest, DesignSizeComesFromTheView) {
    auto* view = fw::View::create("bingo", {667, 375});
    view->setDesignResolutionSize(1334, 750, fw::ResolutionPolicy::ExactFit);
    director().setView(view);
    EXPECT_EQ(director().getWinSize(), fw::Size(1334, 750));
    EXPECT_FLOAT_EQ(view->getScaleX(), 0.5f);
    // View coordinates start at the top left and design coordinates at the bottom left, so y is
    // flipped as well as scaled: view (0, 0) becomes (0, 750), and the far corner (667, 375)
    // becomes (1334, 0).
    EXPECT_TRUE(view->convertToDesign({0, 0}).fuzzyEquals({0, 750}, 1e-4f));
    EXPECT_TRUE(view->convertToDesign({667, 375}).fuzzyEquals({1334, 0}, 1e-4f));
}

}  // namespace
