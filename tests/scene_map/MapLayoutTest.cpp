// Every layout the map asks for loads with every node the map looks up, and the pages place
// their dots where the marker can stand on them under the top bar.
#include <gtest/gtest.h>

#include <string>

#include "MapSceneTest.h"
#include "framework/resources/FileUtils.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/Text.h"
#include "scenes/map/ChapterBetScene.h"
#include "scenes/map/ChooseMissionScene.h"
#include "support/BuiltAssets.h"
#include "support/LayoutEdits.h"
#include "support/LogCapture.h"
#include "widgets/TopBar.h"

namespace fwtest {
namespace {

using MapLayoutTest = MapSceneTest;

// Not a MapSceneTest: that one fails on any warning, and a refused layout is one.
class MapLayoutRefusedTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        useBuiltAssets();
        fw::FileUtils::getInstance()->addSearchPath(dataDirectory().path() + "/", true);
    }
};

// A top bar without the chips counter leaves the map (and the bet scene on the same bar)
// unmade, with the layout and node named, instead of a screen that looks its nodes up later.
TEST_F(MapLayoutRefusedTest, ATopBarLackingACounterKeepsTheMapAndTheBetSceneFromBeingMade) {
    writeLayoutWithout(dataDirectory().path(), "mianScene", TopBar::kChips);
    LogCapture log;
    EXPECT_EQ(ChooseMissionScene::createScene(1), nullptr);
    EXPECT_EQ(ChapterBetScene::createScene(nullptr), nullptr);
    EXPECT_EQ(log.warningsWith("layout \"mianScene.csb\" lacks node 28 (a fw::ui::Text)"), 2);
}

TEST_F(MapLayoutTest, TopBarHasEveryNodeOfTheMapTheBetSceneAndTheResultScene) {
    fw::RefPtr<fw::Node> bar(fw::ui::LayoutLoader::createNode("mianScene.csb"));
    ASSERT_TRUE(bar);
    for (int tag : {15, 19, 20, 21, 23, 25, 26, 27, 96, 97, 98, 99})
        EXPECT_NE(dynamic_cast<fw::ui::Button*>(bar->getChildByTag(tag)), nullptr) << tag;
    for (int tag : {28, 29, 30, 31, 58, 412})
        EXPECT_NE(dynamic_cast<fw::ui::Text*>(bar->getChildByTag(tag)), nullptr) << tag;
    for (int tag : {4, 32, 94, 95})
        EXPECT_NE(dynamic_cast<fw::Sprite*>(bar->getChildByTag(tag)), nullptr) << tag;
    for (int tag : {22, 33})
        EXPECT_NE(bar->getChildByTag(tag), nullptr) << tag;
}

TEST_F(MapLayoutTest, PagesHoldTheirDotsWithinReachOfTheMarker) {
    const fw::Rect underTheTopBar(0, 0, 1334, 668);
    for (int page = 1; page <= ChooseMissionScene::kPageCount; ++page) {
        const std::string name = "map_" + std::to_string(page) + ".csb";
        fw::RefPtr<fw::Node> layout(fw::ui::LayoutLoader::createNode(name));
        ASSERT_TRUE(layout) << name;
        fw::Node* container = layout->getChildByTag(ChooseMissionScene::kDotContainerTag);
        ASSERT_NE(container, nullptr) << name;
        for (int tag = 801; tag <= 810; ++tag) {
            auto* dot = dynamic_cast<fw::ui::Button*>(container->getChildByTag(tag));
            ASSERT_NE(dot, nullptr) << name << " dot " << tag;
            const fw::Rect box = dot->getWorldBoundingBox();
            const fw::Vec2 marker = dot->getPosition() + ChooseMissionScene::kMarkerOffset;
            EXPECT_TRUE(underTheTopBar.containsPoint(fw::Vec2(box.getMinX(), box.getMinY())) &&
                        underTheTopBar.containsPoint(fw::Vec2(box.getMaxX(), box.getMaxY())))
                << name << " dot " << tag;
            // The marker's pin (88 x 108, centred on its place) stands on the dot, clear of
            // the top bar.
            EXPECT_NEAR(marker.x, box.getMidX(), 1) << name << " dot " << tag;
            EXPECT_LT(marker.y + 54, 668) << name << " dot " << tag;
            EXPECT_NEAR(marker.y - 50, box.getMaxY(), 3) << name << " dot " << tag;
        }
    }
}

TEST_F(MapLayoutTest, EveryDecorationLayoutLoadsWithItsTimeline) {
    for (const char* name :
         {"map_tree.csb", "map_ship1.csb", "map_ship2.csb", "map_buoy.csb", "map_fish1.csb",
          "map_fish2.csb", "map_turtle1.csb", "map_turtle2.csb", "map_balloon.csb",
          "map_funtain.csb", "map_wheel.csb", "map_windmill.csb"}) {
        fw::RefPtr<fw::Node> node(fw::ui::LayoutLoader::createNode(name));
        fw::RefPtr<fw::ui::LayoutTimeline> timeline(fw::ui::LayoutLoader::createTimeline(name));
        ASSERT_TRUE(node) << name;
        ASSERT_TRUE(timeline) << name;
        EXPECT_GT(timeline->getDuration(), 0) << name;
    }
}

}  // namespace
}  // namespace fwtest
