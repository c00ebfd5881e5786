// The layouts the bet scene asks for hold every node it looks up, of the kind it expects.
#include <gtest/gtest.h>

#include <string>

#include "MapAreaTest.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/Text.h"

namespace fwtest {
namespace {

using BetLayoutsTest = MapAreaTest;

// One check covers three failures: a null parent, a tag with no child and a child of another type
// all end as a null cast. It uses EXPECT, so a loop over tags goes on and reports each bad one,
// with `where` naming the layout.
template <class T>
void expectKind(fw::Node* parent, int tag, const std::string& where) {
    fw::Node* node = parent ? parent->getChildByTag(tag) : nullptr;
    EXPECT_NE(dynamic_cast<T*>(node), nullptr) << where << " tag " << tag;
}

TEST_F(BetLayoutsTest, ThePanelHoldsEveryTaggedNode) {
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("betScene.plist");
    fw::Node* panel = fw::ui::LayoutLoader::createNode("betNode.csb");
    ASSERT_NE(panel, nullptr);
    for (int tag : {66, 67, 78, 86, 87, 90})
        expectKind<fw::ui::Text>(panel, tag, "panel");
    for (int tag : {68, 69, 70, 71, 85})
        expectKind<fw::ui::Button>(panel, tag, "panel");
    for (int tag : {64, 84, 110})
        expectKind<fw::Sprite>(panel, tag, "panel");
    // A panel without tag 43 gives a null parent here, which expectKind turns into one failure per
    // tag instead of a crash.
    fw::Node* jackpot = panel->getChildByTag(43);
    for (int tag : {44, 46, 47, 48, 49, 50, 51, 52, 53, 54})
        expectKind<fw::ui::Text>(jackpot, tag, "jackpot layout");
    // With fw::Node as the type, these two only have to exist; their kind is left open.
    for (int tag : {107, 108})
        expectKind<fw::Node>(jackpot, tag, "jackpot layout");
    fw::Node* plain = panel->getChildByTag(55);
    // Tag 64 is a text here and a sprite directly on the panel above. The two don't clash because
    // each lookup starts from its own parent.
    for (int tag : {56, 57, 58, 59, 60, 61, 62, 63, 64})
        expectKind<fw::ui::Text>(plain, tag, "plain layout");
    expectKind<fw::Node>(plain, 106, "plain layout");
}

TEST_F(BetLayoutsTest, EveryPuzzleSizeInTheChaptersHasItsCovers) {
    for (int pieces : {4, 6, 8, 9}) {
        fw::Node* overlay =
            fw::ui::LayoutLoader::createNode("puzzle-" + std::to_string(pieces) + ".csb");
        ASSERT_NE(overlay, nullptr) << pieces;
        // The count and the tags work together: four children with tags 1 to 4 each found leave no
        // room for a stray or repeated tag.
        EXPECT_EQ(overlay->getChildrenCount(), static_cast<size_t>(pieces));
        for (int tag = 1; tag <= pieces; ++tag)
            expectKind<fw::Sprite>(overlay, tag, "puzzle-" + std::to_string(pieces));
    }
}

TEST_F(BetLayoutsTest, TheSheetHoldsTheFramesTheSceneShows) {
    auto* frames = fw::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("betScene.plist");
    for (const char* frame :
         {"home.png", "xp.png", "bet_jackpot.png", "bet_bg.png", "group_1.png", "group_2.png",
          "group_3.png", "group_4.png", "group_5.png", "group_6.png"})
        EXPECT_NE(frames->findSpriteFrame(frame), nullptr) << frame;
}

}  // namespace
}  // namespace fwtest
