// Layout files a tool or a hand got wrong: children nested far deeper than any screen, numbers
// beyond what a tag, a z-order, a frame or a coordinate can hold. They build what they can,
// with a warning, and never crash the loader or overflow a conversion.
#include <filesystem>
#include <fstream>

#include "UiTest.h"
#include "framework/resources/FileUtils.h"
#include "framework/ui/LayoutLoader.h"

namespace fwtest {
namespace {

using fw::ui::LayoutLoader;

class LayoutLimitsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        std::filesystem::create_directories(dataDirectory().file("layouts"));
        fw::FileUtils::getInstance()->addSearchPath(dataDirectory().path() + "/", true);
    }

    void writeLayout(const std::string& name, const std::string& json) {
        std::ofstream(dataDirectory().file("layouts/" + name + ".layout.json")) << json;
    }

    size_t warningsWith(const std::string& part) const {
        return static_cast<size_t>(std::count_if(
            warnings().begin(), warnings().end(),
            [&part](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
};

// 50,000 levels of children, each with key frames: the first levels are built (and their
// timeline tracks kept in step), the rest are left out with one warning.
TEST_F(LayoutLimitsTest, ChildrenNestedTooDeepAreLeftOutWithOneWarning) {
    std::string json = R"({"root": )";
    const int depth = 50000;
    for (int level = 0; level < depth; ++level)
        json += R"({"tag": 1, "frames": {"opacity": [{"frame": 10, "value": 0}]}, "children": [)";
    json += "{}";
    for (int level = 0; level < depth; ++level)
        json += "]}";
    json += "}";
    writeLayout("deep", json);

    fw::ui::LayoutRoot* root = LayoutLoader::createNode("deep.csb");
    ASSERT_NE(root, nullptr);
    int built = 0;
    for (fw::Node* node = root; node->getChildByTag(1) != nullptr; node = node->getChildByTag(1))
        ++built;
    EXPECT_EQ(built, LayoutLoader::kMaxDepth);
    EXPECT_EQ(warningsWith("deeper than 64 levels"), 1u);

    showOnStage(root);
    fw::ui::LayoutTimeline* timeline = LayoutLoader::createTimeline("deep.csb");
    ASSERT_NE(timeline, nullptr);
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(0, false);
    stepFrames(12);
    fw::Node* deepest = root;
    while (deepest->getChildByTag(1) != nullptr)
        deepest = deepest->getChildByTag(1);
    EXPECT_EQ(deepest->getOpacity(), 0);
}

TEST_F(LayoutLimitsTest, NumbersOutOfRangeAreWarnedAndTakeTheDefault) {
    writeLayout("numbers", R"({"timeline": {"duration": 1e77, "fps": 60},
        "root": {"children": [
          {"name": "huge", "tag": 1e77, "zOrder": -1e300, "position": [1e300, 5],
           "rotation": 1e39, "opacity": 1e20,
           "frames": {"position": [{"frame": 1e77, "value": [1, 2]}]}},
          {"name": "plain", "tag": 2147483647, "position": [3, 4]}]}})");
    fw::ui::LayoutRoot* root = LayoutLoader::createNode("numbers.csb");
    ASSERT_NE(root, nullptr);
    fw::Node* huge = root->getChildByName("huge");
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(huge->getTag(), -1);
    EXPECT_EQ(huge->getLocalZOrder(), 0);
    EXPECT_EQ(huge->getPosition(), fw::Vec2(0, 5));
    EXPECT_EQ(huge->getRotation(), 0);
    EXPECT_EQ(root->getChildByName("plain")->getTag(), 2147483647);
    EXPECT_GE(warningsWith("is out of range; the default is used"), 4u);

    fw::ui::LayoutTimeline* timeline = LayoutLoader::createTimeline("numbers.csb");
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->getDuration(), 0);
}

// A frame rate no screen has (found by fuzzing): the playing frame stops at the end of the range.
TEST_F(LayoutLimitsTest, AnAbsurdFrameRateKeepsTheFrameInRange) {
    writeLayout("fast", R"({"timeline": {"fps": 33333333333360, "duration": 1800},
        "root": {"children": [{"frames": {"opacity": [{"frame": 0, "value": 0}]}}]}})");
    fw::ui::LayoutRoot* root = LayoutLoader::createNode("fast.csb");
    ASSERT_NE(root, nullptr);
    showOnStage(root);
    fw::ui::LayoutTimeline* timeline = LayoutLoader::createTimeline("fast.csb");
    ASSERT_NE(timeline, nullptr);
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(0, true);
    stepFrames(3);
    EXPECT_GE(timeline->getCurrentFrame(), 0);
}

}  // namespace
}  // namespace fwtest
