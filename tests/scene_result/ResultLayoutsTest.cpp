// Every layout the result screen asks for loads and holds every tag the screen looks up: the top
// bar, the result panel, and a puzzle board for every piece count the shipped chapters use.
#include <gtest/gtest.h>

#include <set>

#include "ResultSceneTest.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutLoader.h"
#include "support/LogCapture.h"

namespace {

// Loads the result screen's layouts by name and searches each tree, at any depth, for the tags the
// screen looks up. The puzzle boards are checked more strictly, one for each distinct piece count
// among the engine's chapters. A log capture spans all the loading, so a warning fails the test
// even when the tags are found.
bool holdsTag(fw::Node* root, int tag) {
    if (root->getChildByTag(tag) != nullptr) return true;
    for (fw::Node* child : root->getChildren()) {
        if (holdsTag(child, tag)) return true;
    }
    return false;
}

using ResultLayoutsTest = ResultSceneTest;

TEST_F(ResultLayoutsTest, EveryLayoutHoldsTheTagsTheScreenUses) {
    fwtest::LogCapture log;
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(ResultScene::kSheet);
    const std::pair<const char*, std::vector<int>> layouts[] = {
        {"mianScene.csb", {4,  15, 19, 20, 21, 22, 412, 23, 25, 26, 27, 28,
                           29, 30, 31, 32, 33, 58, 94,  95, 96, 97, 98, 99}},
        {"result_node.csb", {11, 43, 46, 47, 48, 49, 50, 51, 95, 96, 97, 167}},
    };
    for (const auto& [name, tags] : layouts) {
        fw::Node* root = fw::ui::LayoutLoader::createNode(name);
        ASSERT_NE(root, nullptr) << name;
        for (int tag : tags)
            EXPECT_TRUE(holdsTag(root, tag)) << name << " tag " << tag;
    }
    std::set<int> pieceCounts;
    for (const auto& chapter : engine->chapterList)
        pieceCounts.insert(chapter->puzzlepieces);
    // The empty board, puzzle-0.csb, has to load too, whether or not a chapter uses that count.
    pieceCounts.insert(0);
    for (int pieces : pieceCounts) {
        const std::string name = "puzzle-" + std::to_string(pieces) + ".csb";
        fw::Node* board = fw::ui::LayoutLoader::createNode(name);
        ASSERT_NE(board, nullptr) << name;
        // The covers must be direct children tagged 1 up to the piece count, with nothing else
        // beside them.
        EXPECT_EQ(board->getChildrenCount(), static_cast<size_t>(pieces)) << name;
        for (int tag = 1; tag <= pieces; ++tag)
            EXPECT_NE(board->getChildByTag(tag), nullptr) << name << " cover " << tag;
    }
    // The message after the check is evaluated only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.warnings().empty()) << log.warnings().front().message;
}

}  // namespace
