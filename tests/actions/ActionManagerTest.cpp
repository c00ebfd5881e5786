// Running actions as a node sees them: tags, stopping, counts, pausing off stage, dropping on
// cleanup, and actions that stop or remove their own target while they run.
#include <gtest/gtest.h>

#include "actions/ActionTest.h"
#include "framework/actions/ActionManager.h"
#include "framework/actions/DelayTime.h"
#include "framework/actions/MoveBy.h"
#include "framework/actions/RemoveSelf.h"
#include "framework/actions/Repeat.h"
#include "framework/actions/RepeatForever.h"
#include "framework/actions/RotateBy.h"
#include "framework/actions/Sequence.h"
#include "framework/actions/Spawn.h"

namespace actiontest {
namespace {

// Drives actions through nodes and the shared action manager, then checks positions, action counts
// and how many nodes are still alive. Counted keeps that last number in its constructor and
// destructor, which shows whether a node was really freed, and Holding makes an action the owner
// of a node. Many tests depend on who holds the last reference: a node fresh from create() loses
// its autoreleased one when a frame ends, and after that its parent, a RefPtr or an action must
// keep it.
class Counted : public fw::Node {
public:
    static inline int alive = 0;
    static Counted* create() { return fw::create<Counted>(); }
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};

// An action that holds a node for as long as it runs, as a layout timeline holds the nodes it
// moves: stopping it may free that node, and with it the node's own actions.
class Holding : public fw::DelayTime {
public:
    static Holding* create(fw::Node* held) {
        // Lasts 100 s, far longer than the test runs, so it ends by being stopped and not by
        // running out.
        auto* action = fw::create<Holding>(100.0f);
        action->held = held;
        return action;
    }
    void stop() override {
        // Letting go here can destroy the held node at once, and its own actions are then removed
        // while this one is still being stopped.
        held = nullptr;
        fw::DelayTime::stop();
    }
    fw::RefPtr<fw::Node> held;
};

// Its count covers the actions of all nodes, while a node's own count covers just that node.
fw::ActionManager& manager() {
    return *fw::Director::getInstance()->getActionManager();
}

using ActionManagerTest = ActionTest;

TEST_F(ActionManagerTest, TagsFindAndStopActions) {
    fw::Node* other = fw::Node::create();
    scene->addChild(other);
    node->runAction(fw::RepeatForever::create(fw::RotateBy::create(1, 360)))->setTag(1);
    fw::Action* move = node->runAction(fw::MoveBy::create(1, {60, 0}));
    move->setTag(2);
    other->runAction(fw::MoveBy::create(1, {60, 0}))->setTag(2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(manager().getNumberOfRunningActions(), 3u);
    EXPECT_EQ(node->getActionByTag(2), move);
    EXPECT_EQ(node->getActionByTag(9), nullptr);

    node->stopActionByTag(2);
    EXPECT_EQ(node->getActionByTag(2), nullptr);
    EXPECT_NE(other->getActionByTag(2), nullptr) << "another node's tag is its own";
    stepFrames(30);
    // The move was stopped before a frame had passed, so the node has not moved; the other node's
    // move, with the same tag, has done 30 of its 60.
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_NEAR(other->getPositionX(), 30.0f, 0.01f);

    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(manager().getNumberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, ActionsPauseOffStageAndAreDroppedOnCleanup) {
    // Keeps the node alive through the two removals below, when the scene gives up its reference.
    fw::RefPtr<fw::Node> kept = node;
    node->runAction(fw::MoveBy::create(1, {60, 0}));
    stepFrames(30);
    // Passing false skips the cleanup, so the move is paused with half its way left and goes on
    // from 30 to 60 once the node is back.
    node->removeFromParentAndCleanup(false);
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 0.01f) << "paused while off stage";
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    scene->addChild(node);
    stepFrames(30);
    EXPECT_EQ(node->getPositionX(), 60.0f);

    node->runAction(fw::MoveBy::create(1, {60, 0}));
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    scene->addChild(node);
    stepFrames(60);
    // A move that had survived the removal would have brought the node to 120.
    EXPECT_EQ(node->getPositionX(), 60.0f) << "cleanup dropped the move";
}

TEST_F(ActionManagerTest, ReplacingTheSceneDropsTheOldScenesActions) {
    node->runAction(fw::RepeatForever::create(fw::RotateBy::create(1, 360)));
    fw::Director::getInstance()->replaceScene(fw::Scene::create());
    stepFrames(1);
    EXPECT_EQ(manager().getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ActionOnANodeNotYetOnStageWaitsForIt) {
    // Needs a reference of its own: with no parent yet, the node would be freed during the 10
    // frames of waiting.
    fw::RefPtr<fw::Node> later = fw::Node::create();
    later->runAction(fw::MoveBy::create(0.5f, {60, 0}));
    stepFrames(10);
    EXPECT_EQ(later->getPositionX(), 0.0f);
    scene->addChild(later);
    stepFrames(30);
    EXPECT_EQ(later->getPositionX(), 60.0f);
}

TEST_F(ActionManagerTest, RemoveSelfInsideASequenceEndsTheNodeSafely) {
    bool calledAfterRemoval = false;
    auto* doomed = Counted::create();
    scene->addChild(doomed);
    doomed->runAction(fw::Sequence::create(
        fw::DelayTime::create(0.1f),
        fw::Spawn::create(fw::RemoveSelf::create(), fw::MoveBy::create(0.1f, {1, 1})),
        fw::CallFunc::create([&calledAfterRemoval] { calledAfterRemoval = true; })));
    stepFrames(1);  // the autoreleased reference is gone: the scene holds the last one
    EXPECT_EQ(Counted::alive, 1);
    // Makes 7 frames with the one before, past the 6 of the 0.1 s wait, so the removal has
    // happened. `doomed` must not be used from here on.
    stepFrames(6);
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_FALSE(calledAfterRemoval) << "cleanup stopped the rest of the sequence";
    EXPECT_EQ(manager().getNumberOfRunningActions(), 0u);
    // Goes beyond frame 12, where the callback would have been due, so a step left behind would
    // show up here.
    stepFrames(10);
}

TEST_F(ActionManagerTest, CallsThatStopOrRemoveTheirTargetEndItsActions) {
    struct Case {
        const char* name;
        std::function<void(fw::Node*)> act;
        int aliveAfter;
    };
    const Case cases[] = {
        {"stop all", [](fw::Node* n) { n->stopAllActions(); }, 1},
        {"remove", [](fw::Node* n) { n->removeFromParent(); }, 0},
        {"remove without cleanup", [](fw::Node* n) { n->removeFromParentAndCleanup(false); }, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        auto* target = Counted::create();
        scene->addChild(target);
        int calls = 0;
        // One round takes 3 frames and three rounds 9, well within the 20 stepped. A count of 1
        // therefore means the call ended the whole repeat, not just the round it was in.
        target->runAction(fw::Repeat::create(
            fw::Sequence::create(fw::DelayTime::create(0.05f), fw::CallFunc::create([&] {
                                     // Counted before `act`, which may free the target and with it
                                     // the action that owns this callback.
                                     ++calls;
                                     each.act(target);
                                 })),
            3));
        stepFrames(20);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Counted::alive, each.aliveAfter);
        EXPECT_EQ(manager().getNumberOfRunningActions(), 0u);
        // Clears away the target that "stop all" leaves on stage, so the next case starts from
        // zero. After the other two cases the pointer is dangling, hence the check.
        if (Counted::alive > 0) target->removeFromParent();
    }
}

TEST_F(ActionManagerTest, ActionsRunByACallStartOnTheNextFrame) {
    std::vector<unsigned long> calls;
    const unsigned long start = frame();
    // Each wait is 6 frames, so the inner one ends on frame 12. Were the new action already
    // stepped in the frame that started it, it would end on frame 11.
    node->runAction(fw::Sequence::create(fw::DelayTime::create(0.1f), fw::CallFunc::create([&] {
                                             node->runAction(fw::Sequence::create(
                                                 fw::DelayTime::create(0.1f), recordFrame(calls)));
                                         })));
    stepFrames(12);
    EXPECT_EQ(calls, framesAfter(start, {12})) << "the second wait counts from the first's end";
}

TEST_F(ActionManagerTest, ClonesRunIndependently) {
    fw::Node* other = fw::Node::create();
    scene->addChild(other);
    auto* dance = fw::Sequence::create(fw::MoveBy::create(0.5f, {100, 0}),
                                       fw::MoveBy::create(0.5f, {0, 100}));
    node->runAction(dance);
    stepFrames(30);
    // Copied when the original is half done, yet the clone starts from the beginning: 30 frames
    // later it has made the first move alone and stands at (100, 0).
    other->runAction(dance->clone());
    stepFrames(30);
    EXPECT_EQ(node->getPosition(), fw::Vec2(100, 100));
    EXPECT_EQ(other->getPosition(), fw::Vec2(100, 0));
    stepFrames(30);
    EXPECT_EQ(other->getPosition(), fw::Vec2(100, 100));
}

// A node destroyed with a running action that alone keeps another node with running actions
// alive: the nested removal happens inside the outer one and nothing is released twice.
TEST_F(ActionManagerTest, NodeFreedWhileItsActionsAreRemovedTakesItsOwnActionsAlong) {
    // Compared with later instead of zero, so nodes alive before this test do not matter.
    const int aliveBefore = Counted::alive;
    {
        fw::RefPtr<fw::Node> holder(fw::Node::create());
        Counted* held = Counted::create();
        held->runAction(fw::RepeatForever::create(fw::RotateBy::create(1, 360)));
        held->runAction(fw::MoveBy::create(5, {60, 0}));
        // Once the first frame has dropped the autoreleased reference, this action alone keeps
        // `held` alive.
        holder->runAction(Holding::create(held));
        // A second action on the holder, so its list has more in it than the one whose stop frees
        // the other node.
        holder->runAction(fw::MoveBy::create(5, {60, 0}));
        stepFrames(2);
        EXPECT_EQ(Counted::alive, aliveBefore + 1);
    }
    stepFrames(1);
    EXPECT_EQ(Counted::alive, aliveBefore);
    // One more frame, to have the manager step again after both nodes and their actions are gone.
    stepFrames(1);
}

}  // namespace
}  // namespace actiontest
