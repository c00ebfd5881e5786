// The node tree: order of children, lookups, enter and exit order, cascading opacity and
// colour, and conversion between node and world space.
#include "framework/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/base/RefPtr.h"
#include "framework/scene/Scene.h"
#include "support/FrameworkTest.h"

namespace {

// Builds small node trees and checks what they report: child order, lookups, displayed opacity and
// colour, and converted positions. Lifecycle order is read from this log, which LoggingNode fills
// and SetUp empties before each test. Trees that never join a scene have their root in a RefPtr,
// since nothing else would keep it past the frame.
std::vector<std::string> g_log;

// Each hook logs after calling the base class, and the base class visits the children, so a
// parent's entry follows those of its children.
class LoggingNode : public fw::Node {
public:
    static LoggingNode* create(const std::string& name) {
        auto* node = fw::create<LoggingNode>();
        node->setName(name);
        return node;
    }
    void onEnter() override {
        fw::Node::onEnter();
        g_log.push_back("enter " + getName());
    }
    void onEnterTransitionDidFinish() override {
        fw::Node::onEnterTransitionDidFinish();
        g_log.push_back("finished " + getName());
    }
    void onExit() override {
        fw::Node::onExit();
        g_log.push_back("exit " + getName());
    }
    void cleanup() override {
        fw::Node::cleanup();
        g_log.push_back("cleanup " + getName());
    }
};

class NodeTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        g_log.clear();
    }
};

TEST_F(NodeTest, ChildrenAreSortedByZOrderThenArrival) {
    fw::RefPtr<fw::Node> parent = fw::Node::create();
    // Pairs of z and tag. Only the first names std::pair, which is enough for the compiler to
    // deduce the type of the list.
    for (auto [z, tag] : {std::pair{2, 1}, {0, 2}, {2, 3}, {-1, 4}, {0, 5}}) {
        parent->addChild(fw::Node::create(), z, tag);
    }
    std::vector<int> tags;
    for (auto* child : parent->getChildren())
        tags.push_back(child->getTag());
    // Tag 4 has z -1, tags 2 and 5 share z 0, and tags 1 and 3 share z 2; equal z keeps the order
    // of adding.
    EXPECT_EQ(tags, (std::vector<int>{4, 2, 5, 1, 3}));
    // Raising z from -1 to 3 moves the child past those at 2, with no explicit request to sort.
    parent->getChildByTag(4)->setLocalZOrder(3);
    EXPECT_EQ(parent->getChildren().back()->getTag(), 4);
}

TEST_F(NodeTest, FindsChildrenByTagAndName) {
    fw::RefPtr<fw::Node> parent = fw::Node::create();
    parent->addChild(fw::Node::create(), 0, "first");
    parent->addChild(fw::Node::create(), 0, 7);
    EXPECT_NE(parent->getChildByName("first"), nullptr);
    EXPECT_NE(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_EQ(parent->getChildByName("second"), nullptr);
}

TEST_F(NodeTest, ChildrenEnterAndExitBeforeTheParentsOwnHookRuns) {
    auto* scene = fw::Scene::create();
    auto* parent = LoggingNode::create("parent");
    parent->addChild(LoggingNode::create("a"));
    parent->addChild(LoggingNode::create("b"));
    scene->addChild(parent);
    runScene(scene);
    // The second round of hooks starts only when the whole subtree has entered.
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter a", "enter b", "enter parent", "finished a",
                                               "finished b", "finished parent"}));
    g_log.clear();
    parent->removeFromParent();
    // Clean-up is likewise a separate pass, begun after every node has exited.
    EXPECT_EQ(g_log, (std::vector<std::string>{"exit a", "exit b", "exit parent", "cleanup a",
                                               "cleanup b", "cleanup parent"}));
}

TEST_F(NodeTest, ChildAddedToARunningNodeEntersAtOnce) {
    auto* scene = fw::Scene::create();
    runScene(scene);
    auto* child = LoggingNode::create("late");
    scene->addChild(child);
    EXPECT_TRUE(child->isRunning());
    // No frame was stepped after runScene, so both hooks ran inside addChild.
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter late", "finished late"}));
}

TEST_F(NodeTest, OpacityAndColourCascadeToChildren) {
    fw::RefPtr<fw::Node> parent = fw::Node::create();
    auto* child = fw::Node::create();
    parent->addChild(child);
    parent->setOpacity(127);
    child->setOpacity(128);
    // 127 × 128 / 255 is 63.7, and the fraction is dropped.
    EXPECT_EQ(child->getDisplayedOpacity(), 63);
    parent->setColor({255, 0, 128});
    EXPECT_EQ(child->getDisplayedColor(), (fw::Color3B{255, 0, 128}));
    parent->setCascadeOpacityEnabled(false);
    // With the cascade off, the child shows its own 128 again at once, without being set anew.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, ConvertsBetweenNodeAndWorldSpace) {
    fw::RefPtr<fw::Node> parent = fw::Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    auto* child = fw::Node::create();
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    parent->addChild(child);
    // The child's lower-left corner sits at (10 - 20, 10 - 10) in the parent, doubled, moved.
    EXPECT_TRUE(child->convertToWorldSpace({0, 0}).fuzzyEquals({80, 50}, 1e-4f));
    EXPECT_TRUE(child->convertToNodeSpace({80, 50}).fuzzyEquals({0, 0}, 1e-4f));
    // This variant measures from the anchor, which sits at the child's position (10, 10): doubled
    // to (20, 20), then moved by (100, 50).
    EXPECT_TRUE(child->convertToWorldSpaceAR({0, 0}).fuzzyEquals({120, 70}, 1e-4f));
    // The box is in the parent's space, so the parent's scale and position do not enter into it.
    EXPECT_EQ(child->getBoundingBox(), fw::Rect(-10, 0, 40, 20));
}

TEST_F(NodeTest, ChildRemovingItselfDuringExitIsSafe) {
    class SelfRemover : public fw::Node {
    public:
        void onExit() override {
            fw::Node::onExit();
            // The child leaves its parent's list of children while the parent is still going
            // through that list to pass on the exit.
            removeFromParent();
        }
    };
    auto* scene = fw::Scene::create();
    runScene(scene);
    auto* parent = fw::Node::create();
    scene->addChild(parent);
    parent->addChild(fw::create<SelfRemover>());
    parent->removeFromParent();
    // One more frame lets the autorelease pool drop what it still holds, so trouble in freeing the
    // nodes would show up here as well.
    stepFrames(1);
    SUCCEED();
}

}  // namespace
