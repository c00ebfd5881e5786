// The back eases: known values along the curve, the overshoot a player sees, and exact ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "actions/ActionTest.h"
#include "framework/actions/EaseBackIn.h"
#include "framework/actions/EaseBackOut.h"
#include "framework/actions/MoveTo.h"
#include "framework/actions/ScaleTo.h"
#include "framework/actions/Sequence.h"

namespace actiontest {
namespace {

struct EaseCase {
    const char* name;
    std::function<fw::ActionInterval*(fw::ActionInterval*)> wrap;
    int frame;  // of 60, so the fraction is frame / 60
    float expected;
};

// Values of the back curves with the 1.70158 constant.
const EaseCase kEaseCases[] = {
    {"in 1/4", [](fw::ActionInterval* a) { return fw::EaseBackIn::create(a); }, 15, -0.0641366f},
    {"in 1/2", [](fw::ActionInterval* a) { return fw::EaseBackIn::create(a); }, 30, -0.0876975f},
    {"in 3/4", [](fw::ActionInterval* a) { return fw::EaseBackIn::create(a); }, 45, 0.1825903f},
    {"out 1/4", [](fw::ActionInterval* a) { return fw::EaseBackOut::create(a); }, 15, 0.8174097f},
    {"out 1/2", [](fw::ActionInterval* a) { return fw::EaseBackOut::create(a); }, 30, 1.0876975f},
    {"out 3/4", [](fw::ActionInterval* a) { return fw::EaseBackOut::create(a); }, 45, 1.0641366f},
};

using ActionEaseTest = ActionTest;

TEST_F(ActionEaseTest, BackEasesFollowTheirCurve) {
    for (const auto& ease : kEaseCases) {
        SCOPED_TRACE(ease.name);
        fw::Node* target = fw::Node::create();
        scene->addChild(target);
        target->setPosition(0, 0);
        target->runAction(ease.wrap(fw::MoveTo::create(1.0f, {1000, 0})));
        stepFrames(ease.frame);
        EXPECT_NEAR(target->getPositionX(), 1000 * ease.expected, 0.05f);
        stepFrames(60 - ease.frame);
        EXPECT_EQ(target->getPositionX(), 1000.0f);
        EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
    }
}

// The popup's grow (0.1 to 1, back out) swells past full size, and its shrink (back in) first
// swells a little before it falls to 0.1.
TEST_F(ActionEaseTest, PopupGrowAndShrinkOvershootVisibly) {
    node->setScale(0.1f);
    node->runAction(fw::EaseBackOut::create(fw::ScaleTo::create(0.5f, 1.0f)));
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        stepFrames(1);
        largest = std::max(largest, node->getScale());
    }
    EXPECT_GT(largest, 1.08f);
    EXPECT_EQ(node->getScale(), 1.0f);

    node->runAction(fw::EaseBackIn::create(fw::ScaleTo::create(0.5f, 0.1f)));
    largest = 0;
    for (int i = 0; i < 30; ++i) {
        stepFrames(1);
        largest = std::max(largest, node->getScale());
    }
    EXPECT_GT(largest, 1.07f);
    EXPECT_EQ(node->getScale(), 0.1f);
}

TEST_F(ActionEaseTest, EaseOverASequenceRunsItsPartsOnceEach) {
    std::vector<unsigned long> calls;
    node->runAction(fw::EaseBackOut::create(
        fw::Sequence::create(fw::MoveTo::create(0.5f, {100, 0}), recordFrame(calls),
                             fw::MoveTo::create(0.5f, {100, 100}))));
    stepFrames(60);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(node->getPosition(), fw::Vec2(100, 100));
}

}  // namespace
}  // namespace actiontest
