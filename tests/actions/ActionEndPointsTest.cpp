// Every action leaves its node exactly where it should at its end, and copies made by clone()
// behave like the original on another node.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "actions/ActionTest.h"
#include "framework/actions/ActionFloat.h"
#include "framework/actions/Animate.h"
#include "framework/actions/BezierTo.h"
#include "framework/actions/Blink.h"
#include "framework/actions/FadeIn.h"
#include "framework/actions/FadeOut.h"
#include "framework/actions/FadeTo.h"
#include "framework/actions/Hide.h"
#include "framework/actions/MoveBy.h"
#include "framework/actions/MoveTo.h"
#include "framework/actions/RepeatForever.h"
#include "framework/actions/RotateBy.h"
#include "framework/actions/RotateTo.h"
#include "framework/actions/ScaleBy.h"
#include "framework/actions/ScaleTo.h"
#include "framework/actions/Show.h"

namespace actiontest {
namespace {

// Runs actions on nodes in a test scene, steps whole frames at 60 a second and checks where the
// nodes stand. The end states come from a table: each case prepares a node, makes an action and
// checks the node afterwards, and one test plays every case twice, as made and as a clone. The
// other tests look at what an end state cannot show: positions half way, moves running side by
// side, the values a tween hands out, and the visibility a blink puts back when it ends or is
// stopped.
struct EndPointCase {
    std::string name;
    std::function<void(fw::Node&)> prepare;
    std::function<fw::FiniteTimeAction*()> make;
    std::function<void(const fw::Node&)> expectEnd;
};

// EXPECT_FLOAT_EQ allows a difference of 4 units in the last place, enough for rounding in a sum
// but not for a visible miss.
void expectPosition(const fw::Node& node, float x, float y) {
    EXPECT_FLOAT_EQ(node.getPositionX(), x);
    EXPECT_FLOAT_EQ(node.getPositionY(), y);
}

// The table is built on the first call. Its two turns differ on purpose: RotateBy adds without
// wrapping, so 30 + 540 must read 570, while RotateTo goes from 350 by way of 360 and must still
// read 10, not 370.
const std::vector<EndPointCase>& endPointCases() {
    static const std::vector<EndPointCase> cases = {
        {"MoveTo", [](fw::Node& n) { n.setPosition(10, 20); },
         [] {
             return fw::MoveTo::create(0.5f, {110.3f, -40.7f});
         },
         [](const fw::Node& n) { expectPosition(n, 110.3f, -40.7f); }},
        {"MoveBy", [](fw::Node& n) { n.setPosition(10, 20); },
         [] {
             // Relative to the start: 10 + 100 = 110 and 20 - 40 = -20.
             return fw::MoveBy::create(0.5f, {100, -40});
         },
         [](const fw::Node& n) { expectPosition(n, 110, -20); }},
        {"BezierTo", [](fw::Node& n) { n.setPosition(100, 100); },
         [] {
             return fw::BezierTo::create(0.5f, {{400, 100}, {400, 600}, {400, 600}});
         },
         [](const fw::Node& n) { expectPosition(n, 400, 600); }},
        {"ScaleTo", [](fw::Node& n) { n.setScale(0.1f); },
         [] { return fw::ScaleTo::create(0.5f, 1.0f); },
         [](const fw::Node& n) {
             EXPECT_EQ(n.getScaleX(), 1.0f);
             EXPECT_EQ(n.getScaleY(), 1.0f);
         }},
        {"ScaleToEachAxis", [](fw::Node&) {}, [] { return fw::ScaleTo::create(0.5f, 2.0f, 0.0f); },
         [](const fw::Node& n) {
             EXPECT_EQ(n.getScaleX(), 2.0f);
             EXPECT_EQ(n.getScaleY(), 0.0f);
         }},
        {"ScaleBy", [](fw::Node& n) { n.setScale(1.5f, 2.0f); },
         [] { return fw::ScaleBy::create(0.5f, 2.0f); },
         [](const fw::Node& n) {
             // ScaleBy multiplies each axis by its own start: 1.5 * 2 = 3 and 2 * 2 = 4.
             EXPECT_EQ(n.getScaleX(), 3.0f);
             EXPECT_EQ(n.getScaleY(), 4.0f);
         }},
        {"RotateBy", [](fw::Node& n) { n.setRotation(30); },
         [] { return fw::RotateBy::create(1.0f, 540); },
         [](const fw::Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), 570); }},
        {"RotateToShortWay", [](fw::Node& n) { n.setRotation(350); },
         [] { return fw::RotateTo::create(0.5f, 10); },
         [](const fw::Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), 10); }},
        {"FadeIn", [](fw::Node& n) { n.setOpacity(0); }, [] { return fw::FadeIn::create(0.5f); },
         [](const fw::Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
        {"FadeOut", [](fw::Node&) {}, [] { return fw::FadeOut::create(0.5f); },
         [](const fw::Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
        {"FadeTo", [](fw::Node& n) { n.setOpacity(20); },
         [] { return fw::FadeTo::create(0.5f, 175); },
         [](const fw::Node& n) { EXPECT_EQ(n.getOpacity(), 175); }},
        {"Hide", [](fw::Node&) {}, [] { return fw::Hide::create(); },
         [](const fw::Node& n) { EXPECT_FALSE(n.isVisible()); }},
        {"Show", [](fw::Node& n) { n.setVisible(false); }, [] { return fw::Show::create(); },
         [](const fw::Node& n) { EXPECT_TRUE(n.isVisible()); }},
        {"BlinkRestoresVisibility", [](fw::Node&) {}, [] { return fw::Blink::create(0.5f, 3); },
         [](const fw::Node& n) { EXPECT_TRUE(n.isVisible()); }},
    };
    return cases;
}

using ActionEndPointsTest = ActionTest;

TEST_F(ActionEndPointsTest, EveryActionEndsExactlyOnItsEndState) {
    for (const auto& endPoint : endPointCases()) {
        SCOPED_TRACE(endPoint.name);
        for (bool cloned : {false, true}) {
            // A fresh node for each run, so nothing left by the run before can make an end state
            // look right.
            fw::Node* target = fw::Node::create();
            scene->addChild(target);
            endPoint.prepare(*target);
            fw::FiniteTimeAction* action = endPoint.make();
            // The clone is taken before the original has run, and the original is then never
            // started, so the end state is the clone's own work.
            target->runAction(cloned ? action->clone() : action);
            // Instant actions take the one frame that steps them.
            stepFrames(std::max(1, static_cast<int>(std::lround(action->getDuration() * 60))));
            // A 0.5 s action has had exactly 30 frames by now and an instant one a single frame,
            // so an action finishing even one frame late is still counted here.
            EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
            endPoint.expectEnd(*target);
        }
    }
}

TEST_F(ActionEndPointsTest, MovesPassThroughTheirMiddle) {
    node->setPosition(100, 100);
    node->runAction(fw::BezierTo::create(1.0f, {{400, 100}, {400, 600}, {400, 600}}));
    stepFrames(30);
    // Half way along the cubic: (P0 + 3 P1 + 3 P2 + P3) / 8.
    EXPECT_NEAR(node->getPositionX(), 362.5f, 0.01f);
    // For x, (100 + 1200 + 1200 + 400) / 8 = 362.5; for y, (100 + 300 + 1800 + 600) / 8 = 350.
    EXPECT_NEAR(node->getPositionY(), 350.0f, 0.01f);

    fw::Node* mover = fw::Node::create();
    scene->addChild(mover);
    mover->setRotation(350);
    mover->runAction(fw::RotateTo::create(1.0f, 10));
    stepFrames(30);
    // The short way from 350 to 10 is 20 degrees forward, so half of it ends on the full turn,
    // read as 0. The long way back would stand at 180.
    EXPECT_NEAR(mover->getRotation(), 0.0f, 0.01f) << "turns the short way round";
}

TEST_F(ActionEndPointsTest, MovesByAddUpWhenRunTogether) {
    node->runAction(fw::MoveBy::create(0.5f, {100, 0}));
    // Overlaps the first move for 30 frames. If either move wrote positions worked out from its
    // own start alone, it would wipe out the other's share.
    node->runAction(fw::MoveBy::create(1.0f, {0, 60}));
    stepFrames(60);
    expectPosition(*node, 100, 60);
}

TEST_F(ActionEndPointsTest, ValueTweenHandsEveryStepItsValueAndEndsOnTheExactTarget) {
    std::vector<double> values;
    // The target needs double precision: the nearest float is 123456792, so a tween that went
    // through float would miss the exact comparison at the end.
    node->runAction(fw::ActionFloat::create(1.0f, 0.0, 123456789.0,
                                            [&values](double value) { values.push_back(value); }));
    stepFrames(30);
    // ASSERT and not EXPECT, because back() on an empty vector is undefined.
    ASSERT_EQ(values.size(), 30u);
    EXPECT_NEAR(values.back(), 123456789.0 / 2, 10.0);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    stepFrames(40);
    // Just 30 of the 40 extra frames belong to the tween; a total of 60 shows that no value is
    // handed out after the end.
    ASSERT_EQ(values.size(), 60u);
    EXPECT_EQ(values.back(), 123456789.0);
}

TEST_F(ActionEndPointsTest, BlinkBlinksTheAskedNumberOfTimesAndRestoresOnStop) {
    int hides = 0;
    bool wasVisible = true;
    node->runAction(fw::Blink::create(1.0f, 5));
    for (int i = 0; i < 60; ++i) {
        stepFrames(1);
        // Adds 1 on a change from shown to hidden, so a blink that stays hidden for several frames
        // counts once.
        hides += wasVisible && !node->isVisible();
        wasVisible = node->isVisible();
    }
    EXPECT_EQ(hides, 5);
    EXPECT_TRUE(node->isVisible());

    // Starts hidden, so stopping during a shown phase tells a restored state from one merely left
    // as it was.
    node->setVisible(false);
    node->runAction(fw::Blink::create(1.0f, 5))->setTag(3);
    stepFrames(10);  // in the shown half of the first blink
    EXPECT_TRUE(node->isVisible());
    node->stopActionByTag(3);
    EXPECT_FALSE(node->isVisible()) << "back to how it was before blinking";

    // A lamp blinking for ever, stopped while hidden, comes back on.
    node->setVisible(true);
    node->runAction(fw::RepeatForever::create(fw::Blink::create(1.0f, 5)))->setTag(4);
    // One round is 60 frames and each of its 5 blinks 12, so frame 63 is 3 frames into a hidden
    // half. Stopping must bring back the state from before the blinking, not the hidden one of the
    // moment.
    stepFrames(63);  // the first half of a blink in the second round
    EXPECT_FALSE(node->isVisible());
    node->stopActionByTag(4);
    EXPECT_TRUE(node->isVisible());
}

}  // namespace
}  // namespace actiontest
