// Every layout, frame and picture the map popups and the exit and earn prompts ask for is built
// and holds what the code looks up.
#include <gtest/gtest.h>

#include "MapPopupsTest.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/LayoutRoot.h"
#include "scenes/map/RatePopup.h"
#include "scenes/map/RateThanksPopup.h"
#include "widgets/ModalOverlay.h"

namespace fwtest {
namespace {

using LayoutsTest = MapPopupsTest;

// Builds each layout from its name and checks by tag that its root holds the expected children,
// then checks that sprite frames can be found by name and that files exist on the search paths.
// The lookups rely on the renderer and search paths that the fixture sets up before each test. A
// missing layout ends its test at once, while a missing button, frame or file is recorded and the
// loop goes on.
TEST_F(LayoutsTest, TheRateLayoutsHoldTheirButtonsAndStarPictures) {
    struct Layout {
        const char* name;
        std::vector<int> buttons;
        std::vector<int> pictures;
    };
    const Layout layouts[] = {
        {RatePopup::kLayout, {2, 3, 4, 5, 10, 11, 12, 13, 14}, {20, 21, 22, 23, 24}},
        {RateThanksPopup::kLayout, {1, 2}, {}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        fw::RefPtr<fw::ui::LayoutRoot> root(fw::ui::LayoutLoader::createNode(layout.name));
        ASSERT_NE(root, nullptr);
        // The cast gives null both for a missing child and for a child of another type, so a tag
        // moved to a plain node fails too.
        for (int tag : layout.buttons)
            EXPECT_NE(dynamic_cast<fw::ui::Button*>(root->getChildByTag(tag)), nullptr) << tag;
        for (int tag : layout.pictures) {
            // This has to stop the test, because the next line calls through the same pointer.
            ASSERT_NE(root->getChildByTag(tag), nullptr) << tag;
            EXPECT_FALSE(root->getChildByTag(tag)->isVisible()) << "no star is chosen at first";
        }
    }
}

TEST_F(LayoutsTest, TheSharedFramesAndThePicturesAreBuilt) {
    // The frames must be loaded first, since the loop looks them up in the cache by name alone.
    ModalOverlay::loadSharedFrames();
    for (const char* frame : {"close.png", "setting_bg.png", "btn_on.png", "btn_off.png",
                              "support.png", "exit_game.png"})
        EXPECT_NE(fw::SpriteFrameCache::getInstance()->findSpriteFrame(frame), nullptr) << frame;
    for (const char* picture :
         {"activity_bg.png", "buy_yellow.png", "lucky_day_bg.png", "exit_game_bg.png",
          "exit_game_bg2.png", "exit_no.png", "exit_yes.png", "earn_bg.png", "btn_video_ad.png",
          "btn_video_ad2.png", "earn_app1.png", "earn_app2.png", "earn_app3.png", "click.mp3",
          "close_menu.mp3", "background.mp3", "res/harvest.ttf"})
        EXPECT_TRUE(fw::FileUtils::getInstance()->isFileExist(picture)) << picture;
}

}  // namespace
}  // namespace fwtest
