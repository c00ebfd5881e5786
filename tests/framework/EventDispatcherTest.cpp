// Custom events reach their listeners in priority and draw order, synchronously; touches are
// claimed, swallowed and ordered by what is drawn on top; removal during a dispatch is safe.
#include "framework/base/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/base/Director.h"
#include "framework/base/EventListenerCustom.h"
#include "framework/base/EventListenerKeyboard.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/scene/Node.h"
#include "framework/scene/Scene.h"
#include "support/FrameworkTest.h"

namespace {

// Registers listeners on nodes or at fixed priorities, sends custom events, taps or a key press
// through the director's dispatcher, and checks the order in which callbacks wrote their labels
// into heard. SetUp puts a scene on stage first, because a listener bound to a node hears nothing
// until that node runs. The callbacks capture the fixture and sometimes a bare node pointer, so
// both must outlive any dispatch that can reach them.
class EventDispatcherTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        scene = fw::Scene::create();
        runScene(scene);
    }
    fw::EventDispatcher& dispatcher() { return *fw::Director::getInstance()->getEventDispatcher(); }

    // A node-bound custom listener that writes `label` into `heard`.
    void listenOn(fw::Node* node, const std::string& label) {
        auto* listener = fw::EventListenerCustom::create(
            "ping", [this, label](fw::EventCustom*) { heard.push_back(label); });
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    }
    // A swallowing or passing touch listener over `node`'s box that records touches by label.
    fw::EventListenerTouchOneByOne* touchOn(fw::Node* node, const std::string& label,
                                            bool swallow) {
        auto* listener = fw::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, node, label](fw::Touch* touch, fw::Event*) {
            // Testing in the node's own space lets the plain rectangle below serve for a node that
            // is turned, scaled or moved.
            const fw::Vec2 local = node->convertToNodeSpace(touch->getLocation());
            const fw::Size size = node->getContentSize();
            const bool inside = fw::Rect(0, 0, size.width, size.height).containsPoint(local);
            if (inside) heard.push_back(label + " began");
            // Returning true claims the touch; a listener that returns false does not hear the end
            // of it.
            return inside;
        };
        listener->onTouchEnded = [this, label](fw::Touch*, fw::Event*) {
            heard.push_back(label + " ended");
        };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    fw::Node* box(fw::Node* parent, int z, fw::Rect rect) {
        auto* node = fw::Node::create();
        // The origin becomes the node's position, which is where its anchor sits. With an anchor
        // of (0.5, 0.5) it is therefore the centre of the box and not its corner.
        node->setPosition(rect.origin);
        node->setContentSize(rect.size);
        parent->addChild(node, z);
        return node;
    }

    fw::Scene* scene = nullptr;
    std::vector<std::string> heard;
};

TEST_F(EventDispatcherTest, OrdersFixedBelowZeroThenTopDrawnNodesThenFixedAboveZero) {
    auto* back = box(scene, 0, {});
    auto* front = box(scene, 5, {});
    // A negative z draws the child behind its own parent, so the parent's listener is called
    // before the child's.
    auto* frontChildBelow = box(front, -1, {});
    listenOn(back, "back");
    listenOn(front, "front");
    listenOn(frontChildBelow, "front's child below it");
    // The fixed listeners are added in the order 2, -1, 1, so the sorted result cannot be a
    // by-product of registration.
    dispatcher().addEventListenerWithFixedPriority(
        fw::EventListenerCustom::create("ping",
                                        [this](fw::EventCustom*) { heard.push_back("+2"); }),
        2);
    dispatcher().addEventListenerWithFixedPriority(
        fw::EventListenerCustom::create("ping",
                                        [this](fw::EventCustom*) { heard.push_back("-1"); }),
        -1);
    // No priority is given here, yet this listener must come after the nodes and before the one at
    // 2.
    dispatcher().addCustomEventListener("ping",
                                        [this](fw::EventCustom*) { heard.push_back("+1"); });
    dispatcher().dispatchCustomEvent("ping");
    EXPECT_EQ(heard, (std::vector<std::string>{"-1", "front", "front's child below it", "back",
                                               "+1", "+2"}));
}

TEST_F(EventDispatcherTest, DeliversThePayloadSynchronously) {
    int payload = 42;
    int seen = 0;
    dispatcher().addCustomEventListener(
        "data", [&](fw::EventCustom* event) { seen = *static_cast<int*>(event->getUserData()); });
    // The payload is the address of a local variable, which is fine because the listeners have
    // finished when this call returns. For the same reason seen can be checked without stepping a
    // frame.
    dispatcher().dispatchCustomEvent("data", &payload);
    EXPECT_EQ(seen, 42);
}

TEST_F(EventDispatcherTest, NodeListenersHearOnlyWhileTheirNodeRuns) {
    // The RefPtr keeps the node alive while it has no parent, both before it joins the scene and
    // after it leaves.
    fw::RefPtr<fw::Node> node = fw::Node::create();
    listenOn(node, "node");
    dispatcher().dispatchCustomEvent("ping");
    scene->addChild(node);
    dispatcher().dispatchCustomEvent("ping");
    node->removeFromParentAndCleanup(false);
    dispatcher().dispatchCustomEvent("ping");
    // Three pings were sent and one was heard, the one sent while the node was in the running
    // scene.
    EXPECT_EQ(heard, (std::vector<std::string>{"node"}));
}

TEST_F(EventDispatcherTest, RemovalDuringDispatchIsSafe) {
    fw::EventListenerCustom* second = nullptr;
    // second is captured by reference and still null at this point; it is filled in below, before
    // the dispatch that reads it.
    dispatcher().addCustomEventListener("ping", [&](fw::EventCustom*) {
        heard.push_back("first");
        dispatcher().removeEventListener(second);
        dispatcher().addCustomEventListener("ping",
                                            [&](fw::EventCustom*) { heard.push_back("added"); });
    });
    second = dispatcher().addCustomEventListener(
        "ping", [&](fw::EventCustom*) { heard.push_back("second"); });
    dispatcher().dispatchCustomEvent("ping");
    // The removed listener is skipped although its turn was still to come, and the one added
    // during the dispatch does not hear the event already under way.
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    heard.clear();
    dispatcher().removeCustomEventListeners("ping");
    dispatcher().dispatchCustomEvent("ping");
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventDispatcherTest, ANodeRemovedByAListenerIsNotCalledAfterwards) {
    auto* victim = box(scene, 0, {});
    // The higher z puts killer on top, so its listener runs while victim's is still waiting.
    auto* killer = box(scene, 1, {});
    dispatcher().addEventListenerWithSceneGraphPriority(
        fw::EventListenerCustom::create("ping",
                                        [&](fw::EventCustom*) {
                                            heard.push_back("killer");
                                            // This may drop the last lasting reference to the
                                            // node, so victim must not be used after the dispatch.
                                            victim->removeFromParent();
                                        }),
        killer);
    listenOn(victim, "victim");
    dispatcher().dispatchCustomEvent("ping");
    stepFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"killer"}));
}

TEST_F(EventDispatcherTest, TopmostSwallowingTouchListenerTakesTheTouch) {
    auto* under = box(scene, 0, {0, 0, 200, 200});
    auto* over = box(scene, 1, {100, 100, 200, 200});
    touchOn(under, "under", true);
    touchOn(over, "over", true);
    // The upper box covers 100 to 300 on both axes and the lower one 0 to 200, so they share only
    // the square from 100 to 200.
    tap({150, 150});  // both boxes: the one on top swallows it
    tap({50, 50});    // only the one under
    EXPECT_EQ(heard,
              (std::vector<std::string>{"over began", "over ended", "under began", "under ended"}));
}

TEST_F(EventDispatcherTest, PassingListenerLetsTheTouchThrough) {
    auto* under = box(scene, 0, {0, 0, 200, 200});
    auto* over = box(scene, 1, {0, 0, 200, 200});
    touchOn(under, "under", false);
    touchOn(over, "over", false);
    tap({10, 10});
    // Nobody swallows, so both listeners claim the same touch. Its beginning goes to both, top
    // first, before its end goes to either.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"over began", "under began", "over ended", "under ended"}));
}

TEST_F(EventDispatcherTest, HitTestsFollowRotationScaleAndAnchor) {
    auto* node = box(scene, 0, {400, 300, 100, 50});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setRotation(90);  // clockwise: the 100 × 50 box stands upright around (400, 300)
    // Scaled and turned, the box covers x from 350 to 450 and y from 200 to 400. Without the turn
    // it would cover 300 to 500 by 250 to 350, and both taps would give the opposite result.
    node->setScale(2);
    touchOn(node, "turned", true);
    tap({400, 390});  // inside: 200 tall after scaling, upright
    tap({480, 300});  // outside: only 100 wide after turning and scaling
    EXPECT_EQ(heard, (std::vector<std::string>{"turned began", "turned ended"}));
}

TEST_F(EventDispatcherTest, KeyboardListenersHearTheBackKey) {
    auto* listener = fw::EventListenerKeyboard::create();
    listener->onKeyReleased = [this](fw::KeyCode code, fw::Event*) {
        heard.push_back("released " + std::to_string(static_cast<int>(code)));
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
    pressKey(fw::KeyCode::Back);
    // The expected text fixes the numeric value of the Back key at 6, so renumbering the key codes
    // would fail here.
    EXPECT_EQ(heard, (std::vector<std::string>{"released 6"}));
}

}  // namespace
