// Timing under the virtual clock: actions end on the frame at which their time has passed,
// sequences and repeats hand leftover time on, and instant steps run on their exact frame.
#include <gtest/gtest.h>

#include "actions/ActionTest.h"
#include "framework/actions/ActionFloat.h"
#include "framework/actions/Animate.h"
#include "framework/actions/DelayTime.h"
#include "framework/actions/MoveTo.h"
#include "framework/actions/Repeat.h"
#include "framework/actions/RepeatForever.h"
#include "framework/actions/ScaleTo.h"
#include "framework/actions/Sequence.h"
#include "framework/actions/Spawn.h"
#include "framework/resources/Animation.h"
#include "framework/resources/SpriteFrame.h"
#include "framework/resources/Texture2D.h"

namespace actiontest {
namespace {

// A node that notes every frame it is asked to show, with the frame number.
class FrameRecorder : public fw::Node {
public:
    static FrameRecorder* create() { return fw::create<FrameRecorder>(); }
    void setDisplayFrame(fw::SpriteFrame* frame) override {
        shown.emplace_back(frame->getName(), fw::Director::getInstance()->getTotalFrames());
    }
    std::vector<std::pair<std::string, unsigned long>> shown;
};

using ActionTimingTest = ActionTest;

TEST_F(ActionTimingTest, HalfSecondMoveEndsOnFrameThirty) {
    node->runAction(fw::MoveTo::create(0.5f, {300, 0}));
    stepFrames(29);
    EXPECT_LT(node->getPositionX(), 300.0f);
    EXPECT_NEAR(node->getPositionX(), 290.0f, 0.01f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    stepFrames(1);
    EXPECT_EQ(node->getPositionX(), 300.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Run from inside a frame (a timer), an action takes no time in that frame: its half second
// counts from that frame.
TEST_F(ActionTimingTest, ActionRunDuringAFrameCountsFromThatFrame) {
    unsigned long startFrame = 0;
    node->scheduleOnce(
        [this, &startFrame](float) {
            startFrame = frame();
            node->runAction(fw::MoveTo::create(0.5f, {300, 0}));
        },
        0.1f, "start");
    while (startFrame == 0 && frame() < 30)
        stepFrames(1);
    ASSERT_EQ(startFrame, frame());
    EXPECT_EQ(node->getPositionX(), 0.0f) << "no time passes in the starting frame";
    stepFrames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    stepFrames(1);
    EXPECT_EQ(node->getPositionX(), 300.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, SequenceHandsLeftoverOnAndCallsOnTheExactFrame) {
    std::vector<unsigned long> calls;
    const unsigned long start = frame();
    node->runAction(fw::Sequence::create(fw::MoveTo::create(0.2f, {100, 0}), recordFrame(calls),
                                         fw::MoveTo::create(0.3f, {100, 300}), recordFrame(calls),
                                         recordFrame(calls)));
    stepFrames(12);
    EXPECT_EQ(calls, framesAfter(start, {12}));
    EXPECT_EQ(node->getPositionX(), 100.0f);
    stepFrames(17);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    stepFrames(1);
    EXPECT_EQ(calls, framesAfter(start, {12, 30, 30}));
    EXPECT_EQ(node->getPosition(), fw::Vec2(100, 300));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Steps that end between frames: 25 ms rounds at 60 frames a second end 1.5 frames apart, so
// carried leftover gives the pattern 2, 3, 5, 6, ... instead of one round every two frames.
TEST_F(ActionTimingTest, RepeatsCarryLeftoverBetweenRounds) {
    const std::vector<unsigned long> offsets = {2, 3, 5, 6, 8, 9, 11, 12};
    std::vector<unsigned long> counted, forever;
    const unsigned long start = frame();
    node->runAction(fw::Repeat::create(
        fw::Sequence::create(fw::DelayTime::create(0.025f), recordFrame(counted)), 8));
    node->runAction(fw::RepeatForever::create(
        fw::Sequence::create(fw::DelayTime::create(0.025f), recordFrame(forever))));
    stepFrames(12);
    EXPECT_EQ(counted, framesAfter(start, offsets));
    EXPECT_EQ(forever, framesAfter(start, offsets));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "the counted repeat is done";
}

TEST_F(ActionTimingTest, RepeatForeverKeepsTimeOverALongRun) {
    std::vector<unsigned long> calls;
    const unsigned long start = frame();
    node->runAction(fw::RepeatForever::create(
        fw::Sequence::create(fw::DelayTime::create(1.0f), recordFrame(calls))));
    stepSeconds(600);
    ASSERT_EQ(calls.size(), 600u);
    EXPECT_EQ(calls.front(), start + 60);
    EXPECT_EQ(calls.back(), start + 36000);
}

TEST_F(ActionTimingTest, InstantActionsRepeatAtOnceOrOncePerFrameForever) {
    std::vector<unsigned long> counted, forever;
    const unsigned long start = frame();
    node->runAction(fw::Repeat::create(recordFrame(counted), 3));
    node->runAction(fw::RepeatForever::create(recordFrame(forever)));
    stepFrames(3);
    EXPECT_EQ(counted, framesAfter(start, {1, 1, 1}));
    EXPECT_EQ(forever, framesAfter(start, {1, 2, 3}));
}

TEST_F(ActionTimingTest, SpawnRunsSideBySideForTheLongestTime) {
    node->runAction(
        fw::Spawn::create(fw::MoveTo::create(0.5f, {50, 0}), fw::ScaleTo::create(1.0f, 3.0f)));
    stepFrames(30);
    EXPECT_EQ(node->getPositionX(), 50.0f);
    EXPECT_NEAR(node->getScale(), 2.0f, 0.001f);
    stepFrames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    stepFrames(1);
    EXPECT_EQ(node->getScale(), 3.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The flying reward: wait, then arc and shrink together, then go; the next one starts when
// the first is half way.
TEST_F(ActionTimingTest, NestedSequenceAndSpawnKeepExactTime) {
    std::vector<unsigned long> calls;
    const unsigned long start = frame();
    node->runAction(fw::Sequence::create(
        fw::DelayTime::create(0.25f),
        fw::Spawn::create(fw::MoveTo::create(0.5f, {10, 10}), fw::ScaleTo::create(0.5f, 0.0f)),
        recordFrame(calls)));
    stepFrames(45);
    EXPECT_EQ(calls, framesAfter(start, {45}));
    EXPECT_EQ(node->getScale(), 0.0f);
}

TEST_F(ActionTimingTest, AnimateShowsEachFrameForItsDelayAndLoops) {
    auto* sprite = FrameRecorder::create();
    scene->addChild(sprite);
    const unsigned long start = frame();
    fw::Texture2D* texture = fw::create<fw::Texture2D>();
    fw::Animation* animation = fw::Animation::create();
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        fw::SpriteFrame* frame = fw::SpriteFrame::create(texture, fw::Rect(0, 0, 1, 1));
        frame->setName(name);
        animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(0.25f);
    animation->setLoops(2);
    sprite->runAction(fw::Animate::create(animation));
    stepFrames(90);
    const std::vector<std::pair<std::string, unsigned long>> expected = {
        {"a.png", start + 1},  {"b.png", start + 15}, {"c.png", start + 30},
        {"a.png", start + 45}, {"b.png", start + 60}, {"c.png", start + 75}};
    EXPECT_EQ(sprite->shown, expected);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << "two loops of 0.75 s";
}

// The loading pictures: a one-second value tween from 1.0 to 4.9 repeated forever shows
// pictures 1 to 4 a quarter second each, over and over.
TEST_F(ActionTimingTest, RepeatedValueTweenCyclesThroughItsWholeNumbers) {
    std::vector<int> shown;
    node->runAction(
        fw::RepeatForever::create(fw::ActionFloat::create(1.0f, 1.0, 4.9, [&shown](double value) {
            const int picture = static_cast<int>(value);
            if (shown.empty() || shown.back() != picture) shown.push_back(picture);
        })));
    stepSeconds(2);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1}));
}

}  // namespace
}  // namespace actiontest
