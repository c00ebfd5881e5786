// Layout timelines under the virtual clock: key frames tween and hold, named animations play
// once or looped from any frame, and end callbacks run on the exact frame their time is up.
#include "UiTest.h"

#include "framework/base/RefPtr.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/LayoutLoader.h"

namespace fwtest {
namespace {

using fw::ui::LayoutLoader;
using fw::ui::LayoutTimeline;

// Plays the timelines of every_kind.csb one frame at a time and checks what the nodes show and
// when end callbacks run. The setup puts the layout on stage, then runs the timeline as an action
// on its root; playback starts only when a test asks for it. Tests move time through step(), which
// counts frames, and callbacks set by recordEnds() store that count in endFrames. The expected
// numbers are therefore frames stepped by the test, not frame positions in the timeline.
class LayoutTimelineTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        loadWidgetSheet();
        root = LayoutLoader::createNode("every_kind.csb");
        // A failed assertion in the setup keeps the test body from running, so tests can use root
        // and timeline without checking them.
        ASSERT_NE(root, nullptr);
        showOnStage(root);
        timeline = LayoutLoader::createTimeline("every_kind.csb");
        ASSERT_NE(timeline, nullptr);
        root->runAction(timeline);
        ball = static_cast<fw::Sprite*>(root->getChildByTag(10));
    }

    // Counts the end callbacks of `name` and when (in frames since the start) each ran.
    void recordEnds(const std::string& name) {
        // The lambda reads the counter when it runs, not when it is set.
        timeline->setAnimationEndCallFunc(name, [this] { endFrames.push_back(framesStepped); });
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the frame runs, so a callback inside the first frame records 1, not
            // 0.
            ++framesStepped;
            stepFrames(1);
        }
    }

    // These plain pointers own nothing; a test that takes the layout off the stage has to hold its
    // own reference.
    fw::ui::LayoutRoot* root = nullptr;
    LayoutTimeline* timeline = nullptr;
    fw::Sprite* ball = nullptr;
    std::vector<int> endFrames;
    int framesStepped = 0;
};

TEST_F(LayoutTimelineTest, ReadsTheAnimationsAndTheDuration) {
    // Duration is in frames: 120 at 60 per second are two seconds.
    EXPECT_EQ(timeline->getDuration(), 120);
    EXPECT_FLOAT_EQ(timeline->getFrameRate(), 60);
    ASSERT_TRUE(timeline->IsAnimationInfoExists("half"));
    EXPECT_EQ(timeline->getAnimationInfo("tail")->startIndex, 60);
    EXPECT_EQ(timeline->getAnimationInfo("tail")->endIndex, 120);
    EXPECT_FALSE(timeline->IsAnimationInfoExists("loading"));
}

TEST_F(LayoutTimelineTest, EndCallbackRunsOnTheFrameTwoSecondsLaterNotBefore) {
    recordEnds("intro");
    bool endVisible = false;
    fw::Vec2 endPosition;
    // Takes the place of the callback set by recordEnds() above. Both would push to endFrames, yet
    // a single 120 is expected below.
    timeline->setAnimationEndCallFunc("intro", [&] {
        endFrames.push_back(framesStepped);
        endPosition = ball->getPosition();
        endVisible = ball->isVisible();
    });
    ASSERT_TRUE(timeline->play("intro", false));
    step(119);
    EXPECT_TRUE(endFrames.empty());
    EXPECT_TRUE(timeline->isPlaying());
    step(1);
    ASSERT_EQ(endFrames, std::vector<int>{120});
    // The nodes show the last frame when the callback runs.
    EXPECT_EQ(endPosition, fw::Vec2(400, 100));
    EXPECT_TRUE(endVisible);
    EXPECT_FALSE(timeline->isPlaying());
    step(120);
    EXPECT_EQ(endFrames.size(), 1u);
}

TEST_F(LayoutTimelineTest, KeyFramesTweenPositionAndHoldVisibilityAndSpriteFrame) {
    timeline->gotoFrameAndPlay(0, false);
    step(30);
    // The ball goes from x 100 to 400 over 120 frames: 100 + 300 * 30 / 120 = 175, and 250 at
    // frame 60.
    EXPECT_NEAR(ball->getPositionX(), 175, 0.01);
    EXPECT_TRUE(ball->isVisible());
    const auto* blue = fw::SpriteFrameCache::getInstance()->findSpriteFrame("ball_b.png");
    EXPECT_EQ(ball->getSpriteFrame(), blue);
    step(30);
    EXPECT_NEAR(ball->getPositionX(), 250, 0.01);
    // Visibility does not blend between keys: the ball is shown at 30, hidden at 60 and shown
    // again at 90.
    EXPECT_FALSE(ball->isVisible());
    EXPECT_EQ(ball->getSpriteFrame(),
              fw::SpriteFrameCache::getInstance()->findSpriteFrame("ball_g.png"));
    step(30);
    EXPECT_TRUE(ball->isVisible());
}

TEST_F(LayoutTimelineTest, NestedLayoutScaleEasesOutInTheParentsTimeline) {
    fw::Node* card = root->getChildByTag(30);
    timeline->gotoFrameAndPlay(0, false);
    // Going to a frame applies it at once, before any step.
    EXPECT_FLOAT_EQ(card->getScale(), 0.1f);
    step(15);
    // Ease out: 0.1 + 0.9 * t(2 - t) at t = 0.5.
    EXPECT_NEAR(card->getScale(), 0.775f, 1e-4);
    step(15);
    EXPECT_FLOAT_EQ(card->getScale(), 1.0f);
}

TEST_F(LayoutTimelineTest, LoopedAnimationCallsBackEveryLoopAndStaysExact) {
    recordEnds("half");
    timeline->play("half", true);
    step(60 * 5);
    EXPECT_EQ(endFrames, (std::vector<int>{60, 120, 180, 240, 300}));
    EXPECT_TRUE(timeline->isPlaying());
    // The frame that ends a loop already shows the start of the next one, so the position is 0 and
    // not 60.
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
}

TEST_F(LayoutTimelineTest, PlayingFromAFrameShortensTheWaitAndOtherEndsOnTheWayFire) {
    recordEnds("intro");
    recordEnds("half");
    // Starts at 30 and ends at 120, so 90 frames remain. The ball jumps to its place for frame 30
    // right away.
    timeline->gotoFrameAndPlay(30, 120, false);
    EXPECT_NEAR(ball->getPositionX(), 175, 0.01);
    step(90);
    // "half" ends at frame 60 (30 frames in), "intro" at 120 (90 frames in).
    EXPECT_EQ(endFrames, (std::vector<int>{30, 90}));
}

TEST_F(LayoutTimelineTest, PauseHoldsTheFrameAndResumeGoesOn) {
    recordEnds("intro");
    timeline->play("intro", false);
    step(60);
    timeline->pause();
    step(600);
    EXPECT_EQ(timeline->getCurrentFrame(), 60);
    EXPECT_TRUE(endFrames.empty());
    timeline->resume();
    step(60);
    // The counter also ran during the pause: 60 + 600 + 60 = 720.
    EXPECT_EQ(endFrames, std::vector<int>{720});
}

TEST_F(LayoutTimelineTest, ACallbackMayStartAnotherAnimationOrRemoveTheLayout) {
    // Keeps the root alive after the callback removes it, so that its parent can still be read.
    fw::RefPtr<fw::Node> keep(root);
    timeline->setAnimationEndCallFunc("half", [this] { timeline->play("tail", false); });
    timeline->setAnimationEndCallFunc("tail", [this] { root->removeFromParent(); });
    timeline->play("half", false);
    step(60);
    EXPECT_TRUE(timeline->isPlaying());
    // The callback of "half" started "tail" during the 60th frame, so the new range is already
    // set.
    EXPECT_EQ(timeline->getStartFrame(), 60);
    step(60);
    EXPECT_EQ(keep->getParent(), nullptr);
    // Frames after the removal must pass without trouble.
    step(10);
}

TEST_F(LayoutTimelineTest, UnknownAnimationIsReportedAndNothingPlays) {
    EXPECT_FALSE(timeline->play("loading", false));
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(warnings().size(), 1u);
}

TEST_F(LayoutTimelineTest, ClonePlaysOnAnotherCopyOfTheLayout) {
    fw::ui::LayoutRoot* other = LayoutLoader::createNode("every_kind.csb");
    root->getParent()->addChild(other);
    LayoutTimeline* copy = timeline->clone();
    other->runAction(copy);
    copy->gotoFrameAndPlay(0, false);
    step(60);
    EXPECT_NEAR(other->getChildByTag(10)->getPositionX(), 250, 0.01);
    // The clone has its own playback: the first timeline was not started, so its ball stays at the
    // start.
    EXPECT_EQ(ball->getPositionX(), 100);
}

}  // namespace
}  // namespace fwtest
