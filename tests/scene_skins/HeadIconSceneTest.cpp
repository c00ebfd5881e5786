// The head icon layer: the grid and its scroll extent by icon count, choosing an icon, and a
// photo picked through the host.
#include "DressingTest.h"

#include <string>

#include "engine/GameDataManager.h"
#include "framework/platform/HostCallbacks.h"
#include "framework/platform/SettingsStore.h"
#include "framework/render/Image.h"
#include "framework/scene/Scene.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Slider.h"
#include "popups/HeadIconScene.h"
#include "profile/User.h"

namespace fwtest {
namespace {

class HeadIconSceneTest : public DressingTest {
protected:
    // The screen owns the returned layer, so the pointer is good only while the layer stays in the
    // scene.
    HeadIconScene* open() {
        auto* layer = HeadIconScene::create();
        showOver(layer);
        return layer;
    }
    static fw::Node* rootOf(HeadIconScene* layer) { return layer->getPanel(); }
    // Enters through the same named callback and signature that the host uses, so the whole path
    // from the host to the user's data is run.
    void deliverPhoto(const std::string& path) {
        fw::HostCallbacks::invoke("getUpLoadImageCallBack", "(Ljava/lang/String;)V", {path});
    }
};

// One case: the icon count, the rows it fills at five to a row, and the scroll extent expected. A
// row is 108 high and the window 320, so 12 icons give 3 rows and 3 * 108 - 320 = 4, while 10
// icons give 216, which fits, and the extent is 0 and not negative.
struct Extent {
    int icons;
    int rows;
    int extent;
};

class HeadIconExtentTest : public HeadIconSceneTest,
                           public ::testing::WithParamInterface<Extent> {};

TEST_P(HeadIconExtentTest, TheGridScrollsByItsHeightBeyondTheWindow) {
    // The user is created first, so its first load cannot come after the test has set the icon
    // count.
    User::Instance();
    GameDataManager::headIconNum = GetParam().icons;
    HeadIconScene* layer = open();
    EXPECT_EQ(layer->contentNode->getChildrenCount(), static_cast<size_t>(GetParam().icons));
    EXPECT_EQ(layer->scrollExtent, GetParam().extent);
    auto* slider =
        static_cast<fw::ui::Slider*>(rootOf(layer)->getChildByTag(HeadIconScene::kSliderTag));
    // Setting the percentage is followed by a direct call of the handler, with the event a drag
    // would send. At 100 percent the grid must have risen from its rest height of 320 by the whole
    // extent, for 20 icons to 432.
    slider->setPercent(100);
    layer->sliderCallBack(slider, fw::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
    EXPECT_EQ(layer->contentNode->getPositionY(), 320 + GetParam().extent);
    // The last icon lies in the bottom row, half a row above that row's lower edge: with 4 rows,
    // -432 + 54 = -378.
    const fw::Node* last = layer->contentNode->getChildren().back();
    EXPECT_EQ(last->getPositionY(), -108 * GetParam().rows + 54);
}

INSTANTIATE_TEST_SUITE_P(IconCounts, HeadIconExtentTest,
                         ::testing::Values(Extent{12, 3, 4}, Extent{10, 2, 0}, Extent{1, 1, 0},
                                           Extent{20, 4, 112}),
                         [](const ::testing::TestParamInfo<Extent>& info) {
                             // The name becomes part of the test's name, as in 12Icons, so it must
                             // be unique and hold only letters, digits and underscores.
                             return std::to_string(info.param.icons) + "Icons";
                         });

TEST_F(HeadIconSceneTest, ChoosingAnIconSavesItAtOnce) {
    HeadIconScene* layer = open();
    keepShot(drawRunningScene(), "head_icons.png");
    // Children count from 0 and icon names from 1, so index 3 is headIcon_4.png.
    tapNode(layer->contentNode->getChildren().at(3));
    EXPECT_EQ(User::Instance()->style, "headIcon_4.png");
    EXPECT_EQ(fw::SettingsStore::getInstance()->getStringForKey("style", ""), "headIcon_4.png");
    EXPECT_EQ(userDataEvents, 1);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(HeadIconSceneTest, APickedPhotoBecomesTheIconAndShowsInTheGrid) {
    // The host keeps uploaded photos in a folder of its own; the 21st icon is one of them.
    host->uploadFolder = dataDirectory().path() + "/";
    // The picture must be on disk before the grid is rebuilt, since the new cell loads it from
    // there.
    fw::Image(84, 84, fw::Color4B(200, 40, 40, 255))
        .savePng(host->uploadFolder + "headIcon_21.png");
    HeadIconScene* layer = open();
    // Drops the calls recorded so far, so that the next check sees only what the tap caused.
    host->takeCalls();
    tapNode(rootOf(layer)->getChildByTag(HeadIconScene::kPhotoTag));
    EXPECT_EQ(host->takeCalls(), std::vector<std::string>{"selecteImage"});

    ++GameDataManager::headIconNum;  // the host's part when it stores a photo
    const std::string photo = host->uploadFolder + "headIcon_21.png";
    deliverPhoto(photo);
    EXPECT_EQ(User::Instance()->style, photo);
    EXPECT_EQ(fw::SettingsStore::getInstance()->getStringForKey("style", ""), photo);
    // The choice is stored at once, but the grid still has its old 20 cells at this moment; the
    // 21st appears within the second stepped below. Code that relies on the new cell has to wait
    // for that.
    EXPECT_EQ(layer->contentNode->getChildrenCount(), 20u);
    stepSeconds(1.0);
    ASSERT_EQ(layer->contentNode->getChildrenCount(), 21u);
    // The photo's cell holds its picture as a built-in icon's cell does.
    EXPECT_EQ(layer->contentNode->getChildren().back()->getChildrenCount(),
              layer->contentNode->getChildren().front()->getChildrenCount());
    EXPECT_EQ(userDataEvents, 1);
}

TEST_F(HeadIconSceneTest, APhotoArrivingAfterTheLayerClosedIsStillKept) {
    HeadIconScene* layer = open();
    tapNode(rootOf(layer)->getChildByTag(HeadIconScene::kPhotoTag));
    tapNode(rootOf(layer)->getChildByTag(HeadIconScene::kCloseTag));
    stepSeconds(1.0);
    // Only the plain backdrop is left on the screen. The layer may be gone by now, so its pointer
    // is not used again.
    ASSERT_EQ(screen->getChildrenCount(), 1u);
    deliverPhoto("/photos/late.png");
    // Runs any delayed work that the delivery may have started, which must cope with the closed
    // layer. The path is stored on the user all the same, but no event is raised.
    stepSeconds(1.5);
    EXPECT_EQ(User::Instance()->style, "/photos/late.png");
    EXPECT_EQ(userDataEvents, 0);
}

}  // namespace
}  // namespace fwtest
