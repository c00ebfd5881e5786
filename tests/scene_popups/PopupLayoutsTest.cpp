// The popups' layouts hold every node the popups look up, of the kind they use it as, and every
// picture and sheet frame they draw with is there.
#include <gtest/gtest.h>

#include <vector>

#include "PopupTest.h"
#include "framework/base/RefPtr.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Slider.h"
#include "framework/ui/Text.h"
#include "popups/ChangeCoins.h"
#include "popups/LevelUpPrompt.h"
#include "popups/PromptTip.h"
#include "popups/Shopping.h"
#include "support/LogCapture.h"

namespace fwtest {
namespace {

// Builds popup layouts on their own, without running the popups, and checks that each listed tag
// path leads to a node of the expected kind. A test lists its paths as lookups; expectNodes loads
// the sheet, creates the layout, follows each path down by tags and tests the node found by its
// dynamic type. Warnings logged on the way count as failures. The last test does the same for
// frames and pictures looked up by name.
enum class Kind { Node, Button, Text, Slider, Sprite };

struct Lookup {
    std::vector<int> path;
    Kind kind;
};

// Once a tag is not found, null is carried through the rest of the path, so a gap at any depth
// ends as null.
fw::Node* follow(fw::Node* root, const std::vector<int>& path) {
    for (int tag : path)
        root = root ? root->getChildByTag(tag) : nullptr;
    return root;
}

// A null node fails for each kind, since dynamic_cast of null is null.
bool isKind(fw::Node* node, Kind kind) {
    switch (kind) {
        case Kind::Node:
            return node != nullptr;
        case Kind::Button:
            return dynamic_cast<fw::ui::Button*>(node) != nullptr;
        case Kind::Text:
            return dynamic_cast<fw::ui::Text*>(node) != nullptr;
        case Kind::Slider:
            return dynamic_cast<fw::ui::Slider*>(node) != nullptr;
        case Kind::Sprite:
            return dynamic_cast<fw::Sprite*>(node) != nullptr;
    }
    return false;
}

class PopupLayoutsTest : public PopupTest {
protected:
    void expectNodes(const char* layout, const char* sheet, const std::vector<Lookup>& lookups) {
        SCOPED_TRACE(layout);
        // The sheet's frames are in the cache before the layout is built, and the capture starts
        // after that, so the warnings reported below come from the layout.
        fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        LogCapture log;
        // The root is not added to a scene, so this reference keeps it alive through the lookups.
        fw::RefPtr<fw::ui::LayoutRoot> root(fw::ui::LayoutLoader::createNode(layout));
        ASSERT_TRUE(root);
        for (const Lookup& lookup : lookups) {
            std::string path;
            for (int tag : lookup.path)
                path += std::to_string(tag) + "/";
            // EXPECT rather than ASSERT, so one run names all the missing nodes; {13, 4} is
            // reported as "13/4/".
            EXPECT_TRUE(isKind(follow(root.get(), lookup.path), lookup.kind)) << path;
        }
        for (const LogLine& line : log.warnings())
            ADD_FAILURE() << line.tag << ": " << line.message;
    }
};

TEST_F(PopupLayoutsTest, ShopHoldsItsTabsPanelsButtonsAndLabels) {
    std::vector<Lookup> lookups = {{{1}, Kind::Button},
                                   {{2}, Kind::Button},
                                   {{3}, Kind::Button},
                                   {{4}, Kind::Button},
                                   {{11, 20}, Kind::Button}};
    for (int tag = 6; tag <= 11; ++tag)
        lookups.push_back({{11, tag}, Kind::Button});
    for (int tag = 0; tag <= 5; ++tag)
        lookups.push_back({{12, tag}, Kind::Button});
    // Tag 15 is left out: the panel's buttons are not numbered without a gap.
    for (int tag : {11, 12, 13, 14, 16, 17})
        lookups.push_back({{13, tag}, Kind::Button});
    // The labels share panel 13 with the buttons above. A tag yields one node, so the label tags,
    // counted from 0, must stay below the first button tag, 11.
    for (int tag = 0; tag < Shopping::kPropLabelCount; ++tag)
        lookups.push_back({{13, tag}, Kind::Text});
    expectNodes(Shopping::kLayout, Shopping::kSheet, lookups);
}

TEST_F(PopupLayoutsTest, ExchangeHoldsItsControlsAndTexts) {
    expectNodes(ChangeCoins::kLayout, ChangeCoins::kSheet,
                {{{1}, Kind::Slider},
                 {{2}, Kind::Button},
                 {{3}, Kind::Button},
                 {{4}, Kind::Button},
                 {{5}, Kind::Button},
                 {{11}, Kind::Text},
                 {{12}, Kind::Text}});
}

TEST_F(PopupLayoutsTest, PromptHoldsBothPanels) {
    expectNodes(PromptTip::kLayout, PromptTip::kSheet,
                {{{1}, Kind::Node},
                 {{1, 2}, Kind::Button},
                 {{2}, Kind::Node},
                 {{2, 1}, Kind::Sprite},
                 {{2, 2}, Kind::Sprite},
                 {{2, 3}, Kind::Text},
                 {{2, 4}, Kind::Button}});
}

TEST_F(PopupLayoutsTest, EveryPictureAndFrameTheCodeNamesIsThere) {
    // Started before the sheet is loaded, so warnings from loading it fail this test too.
    LogCapture log;
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(PromptTip::kSheet);
    for (const char* frame : {"big_chips.png", "big_coins.png", "chips_shadow.png"}) {
        EXPECT_NE(fw::SpriteFrameCache::getInstance()->findSpriteFrame(frame), nullptr) << frame;
    }
    for (const char* picture :
         {LevelUpPrompt::kBadgePicture, "level_up_sunshine.png", "level_up_sunshine2.png"}) {
        EXPECT_GT(fw::Sprite::create(picture)->getContentSize().width, 0) << picture;
    }
    for (const LogLine& line : log.warnings())
        ADD_FAILURE() << line.tag << ": " << line.message;
}

}  // namespace
}  // namespace fwtest
