// Layout files become node trees: every node kind, tags, names, the shared fields, nested
// layouts and scroll view content; missing, broken and self-nesting layouts are reported and
// yield nothing or a plain stand-in, never a crash.
#include "UiTest.h"

#include "framework/scene/ClippingNode.h"
#include "framework/scene/Label.h"
#include "framework/scene/LayerColor.h"
#include "framework/scene/Menu.h"
#include "framework/scene/MenuItemImage.h"
#include "framework/scene/ParticleSystem.h"
#include "framework/scene/ProgressTimer.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/ImageView.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/LoadingBar.h"
#include "framework/ui/ScrollView.h"
#include "framework/ui/Slider.h"
#include "framework/ui/Text.h"
#include "framework/ui/TextBMFont.h"

namespace fwtest {
namespace {

using fw::ui::LayoutLoader;

// Builds node trees from fixture layouts and compares types, field values, listed files and
// warnings with fixed expectations. The setup runs the base fixture first, because the sprite
// sheet loaded next is looked up through the search paths set there. Several tests read
// every_kind.csb by the same tags, so changing a tag or value in that layout can touch more than
// one of them. The failure tests count the warnings the base fixture collects, so one extra
// warning during a load shows up.
class LayoutLoaderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        loadWidgetSheet();
    }
};

// Each instance is a plain function, so the table of kinds can hold its address next to a tag. The
// cast also accepts classes derived from T, and a null node gives false.
template <class T>
bool isA(fw::Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

TEST_F(LayoutLoaderTest, BuildsEveryNodeKindUnderItsTag) {
    fw::ui::LayoutRoot* root = LayoutLoader::createNode("every_kind.csb");
    ASSERT_NE(root, nullptr);
    const std::vector<std::pair<int, bool (*)(fw::Node*)>> kinds = {
        {10, isA<fw::Sprite>},         {11, isA<fw::Sprite>},         {12, isA<fw::Label>},
        {13, isA<fw::Label>},          {14, isA<fw::LayerColor>},     {15, isA<fw::ProgressTimer>},
        {16, isA<fw::ClippingNode>},   {17, isA<fw::Menu>},           {18, isA<fw::ParticleSystem>},
        {20, isA<fw::ui::Button>},     {21, isA<fw::ui::Slider>},     {22, isA<fw::ui::ScrollView>},
        {23, isA<fw::ui::Text>},       {24, isA<fw::ui::TextBMFont>}, {25, isA<fw::ui::ImageView>},
        {26, isA<fw::ui::LoadingBar>}, {27, isA<fw::ui::Button>},     {30, isA<fw::ui::LayoutRoot>},
    };
    for (const auto& [tag, kind] : kinds) {
        fw::Node* node = root->getChildByTag(tag);
        // A missing tag ends the test here, while a wrong type below is only recorded and the loop
        // goes on to the next tag.
        ASSERT_NE(node, nullptr) << "tag " << tag;
        EXPECT_TRUE(kind(node)) << "tag " << tag;
    }
    EXPECT_TRUE(isA<fw::MenuItemImage>(findByTagPath(root, {17, 1})));
    EXPECT_NE(findByTagPath(root, {16, 1}), nullptr);
    // Both lookups must reach the same node object, not just two equal ones.
    EXPECT_EQ(root->getChildByName("title"), root->getChildByTag(12));
    EXPECT_EQ(root->getName(), "root");
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(warnings().empty()) << warnings().front();
}

TEST_F(LayoutLoaderTest, AppliesTheSharedFieldsAndEachKindsOwn) {
    fw::ui::LayoutRoot* root = LayoutLoader::createNode("every_kind.csb");
    ASSERT_NE(root, nullptr);
    fw::Node* ball = root->getChildByName("ball");
    EXPECT_EQ(ball->getPosition(), fw::Vec2(100, 100));
    EXPECT_FLOAT_EQ(ball->getScaleX(), 2);
    EXPECT_FLOAT_EQ(ball->getRotation(), 30);
    EXPECT_EQ(ball->getOpacity(), 200);
    // The outer parentheses keep the preprocessor from splitting the braced colour at its commas
    // into extra macro arguments.
    EXPECT_EQ(ball->getColor(), (fw::Color3B{200, 100, 50}));
    EXPECT_EQ(ball->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(root->getChildByTag(11)->getScaleY(), 0.5f);
    EXPECT_EQ(root->getChildByTag(14)->getContentSize(), fw::Size(200, 100));
    // The static casts from here on are unchecked: they rely on each tag having the type that the
    // table in BuildsEveryNodeKindUnderItsTag expects.
    EXPECT_EQ(static_cast<fw::Label*>(root->getChildByTag(12))->getString(), "Hello");
    EXPECT_EQ(static_cast<fw::Label*>(root->getChildByTag(12))->getOutlineWidth(), 2);
    EXPECT_FLOAT_EQ(static_cast<fw::ProgressTimer*>(root->getChildByTag(15))->getPercentage(), 50);
    EXPECT_TRUE(static_cast<fw::ClippingNode*>(root->getChildByTag(16))->isInverted());
    auto* play = static_cast<fw::ui::Button*>(root->getChildByTag(20));
    EXPECT_EQ(play->getTitleText(), "Play");
    EXPECT_EQ(play->getContentSize(), fw::Size(220, 84));
    auto* small = static_cast<fw::ui::Button*>(root->getChildByTag(27));
    EXPECT_FALSE(small->isEnabled());
    EXPECT_EQ(small->getContentSize(), fw::Size(110, 42));
    EXPECT_EQ(static_cast<fw::ui::Slider*>(root->getChildByTag(21))->getPercent(), 40);
    EXPECT_FLOAT_EQ(static_cast<fw::ui::LoadingBar*>(root->getChildByTag(26))->getPercent(), 30);
    EXPECT_EQ(static_cast<fw::ui::TextBMFont*>(root->getChildByTag(24))->getString(), "+20XP");
}

TEST_F(LayoutLoaderTest, NestsLayoutsAndFillsScrollViewContainers) {
    fw::ui::LayoutRoot* root = LayoutLoader::createNode("every_kind.csb");
    ASSERT_NE(root, nullptr);
    // The dynamic cast turns both a missing child and one of another type into null, so the next
    // line covers both.
    auto* card = dynamic_cast<fw::ui::LayoutRoot*>(root->getChildByTag(30));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getName(), "card");  // the parent's name wins over the nested root's
    EXPECT_EQ(card->getLayoutName(), "nested_card.csb");
    EXPECT_EQ(card->getPosition(), fw::Vec2(50, 400));
    // Tags count per parent: the card, the menu and the scroll view's container each have their
    // own child with tag 1.
    EXPECT_EQ(card->getChildByName("face"), card->getChildByTag(1));
    EXPECT_EQ(static_cast<fw::ui::Text*>(card->getChildByTag(2))->getString(), "B 7");

    auto* view = static_cast<fw::ui::ScrollView*>(root->getChildByTag(22));
    EXPECT_EQ(view->getContentSize(), fw::Size(300, 200));
    EXPECT_EQ(view->getInnerContainerSize(), fw::Size(300, 600));
    // The child is looked up in the inner container, not in the view, because that is where the
    // layout's scroll content must end up.
    EXPECT_NE(view->getInnerContainer()->getChildByTag(1), nullptr);
}

TEST_F(LayoutLoaderTest, ListsThePictureFilesALayoutNamesOnceEachNestedOnesIncluded) {
    // Sprite frames ("frame", or a widget's pictures with "resType": "frame") are no files.
    const std::vector<std::string> expected = {
        "ball_i.png",        "loading_bar.png",     "panel.png",
        "button_normal.png", "button_pressed.png",  "button_disabled.png",
        "slider_track.png",  "slider_progress.png", "slider_ball.png"};
    // Comparing vectors checks order and number too, so a picture listed twice or in another place
    // fails.
    EXPECT_EQ(LayoutLoader::picturesOf("every_kind.csb"), expected);
    EXPECT_EQ(LayoutLoader::picturesOf("nested_card.csb"), std::vector<std::string>{"panel.png"});
    // A self-nesting layout ends, and a missing one lists nothing.
    EXPECT_TRUE(LayoutLoader::picturesOf("nests_itself.csb").empty());
    EXPECT_TRUE(LayoutLoader::picturesOf("nowhere.csb").empty());
}

// The fonts as the readers open them: a text's default font, a button's title only when it has
// one, the outline widths, the nested layout's text; bitmap fonts are no TrueType fonts.
TEST_F(LayoutLoaderTest, ListsTheTrueTypeFontsALayoutsTextsOpenNestedOnesIncluded) {
    using fw::ui::TextFont;
    // Entries are file, size and outline width. The same file may appear again with another size,
    // as fonts/ui.ttf does with 30, 20 and 40.
    const std::vector<TextFont> expected = {{"fonts/msyhbd.ttf", 30, 2},
                                            {"fonts/ui.ttf", 30, 0},
                                            {"fonts/ui.ttf", 20, 0},
                                            {"res/harvest.ttf", 26, 1},
                                            {"fonts/ui.ttf", 40, 0}};
    const std::vector<TextFont> listed = LayoutLoader::fontsOf("every_kind.csb");
    // Stops on a different count, so the loop below cannot index past the end of the shorter list.
    ASSERT_EQ(listed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(listed[i].file, expected[i].file) << i;
        EXPECT_EQ(listed[i].size, expected[i].size) << i;
        EXPECT_EQ(listed[i].outlineWidth, expected[i].outlineWidth) << i;
    }
    EXPECT_TRUE(LayoutLoader::fontsOf("nests_itself.csb").empty());
    EXPECT_TRUE(LayoutLoader::fontsOf("nowhere.csb").empty());
}

TEST_F(LayoutLoaderTest, MapsTheGamesLayoutNamesToLayoutFiles) {
    // The ending .csb is dropped and folders are kept: map/map_1.csb becomes
    // layouts/map/map_1.layout.json. A name without the ending is used whole, and so is a bare
    // .csb, which would otherwise leave an empty name.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"gamePlay.csb", "layouts/gamePlay.layout.json"},
        {"map/map_1.csb", "layouts/map/map_1.layout.json"},
        {"betNode", "layouts/betNode.layout.json"},
        {".csb", "layouts/.csb.layout.json"},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(LayoutLoader::layoutFileFor(name), file);
}

TEST_F(LayoutLoaderTest, MissingOrBrokenLayoutYieldsNothingAndWarns) {
    for (const char* name : {"nowhere.csb", "broken.csb"}) {
        // Warnings pile up over the loop, so each round compares with its own starting count: 0 to
        // 2 for the first name, then 2 to 4. The node and the timeline are loaded separately, and
        // the two failed loads together add two.
        const size_t before = warnings().size();
        EXPECT_EQ(LayoutLoader::createNode(name), nullptr) << name;
        EXPECT_EQ(LayoutLoader::createTimeline(name), nullptr) << name;
        EXPECT_EQ(warnings().size(), before + 2) << name;
    }
    // The first warning comes from the first name in the loop, so the order of the names matters
    // here.
    EXPECT_NE(warnings().front().find("nowhere.csb"), std::string::npos);
}

TEST_F(LayoutLoaderTest, MissingNestedLayoutOrUnknownKindLeavesAPlainNodeInItsPlace) {
    fw::ui::LayoutRoot* root = LayoutLoader::createNode("nests_missing.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(findByTagPath(root, {5, 6}), nullptr);
    EXPECT_NE(root->getChildByTag(7), nullptr);
    // One warning is for the missing nested layout and one for the unknown kind.
    EXPECT_EQ(warnings().size(), 2u);
}

TEST_F(LayoutLoaderTest, ALayoutThatNestsItselfStopsAtTheNestingLimit) {
    fw::ui::LayoutRoot* root = LayoutLoader::createNode("nests_itself.csb");
    ASSERT_NE(root, nullptr);
    int depth = 0;
    for (fw::Node* node = root; node->getChildByTag(1) != nullptr; node = node->getChildByTag(1))
        ++depth;
    // Eight layouts deep, then a plain node stands in for the ninth.
    EXPECT_EQ(depth, LayoutLoader::kMaxNesting);
    // Only reaching the limit is reported, not each level on the way back up.
    EXPECT_EQ(warnings().size(), 1u);
}

}  // namespace
}  // namespace fwtest
