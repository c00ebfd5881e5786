// The dressing layers' layouts and pictures as the asset build makes them: every node the layers
// look up is there and of its kind, every skin's preview and price picture is in the shop's sheet,
// and the twenty head icons exist.
#include "DressingTest.h"

#include <string>

#include "config/GameTheme.h"
#include "config/ThemeFactory.h"
#include "engine/GameDataManager.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Slider.h"
#include "popups/HeadIconScene.h"
#include "popups/SkinShopping.h"

namespace fwtest {
namespace {

using DressingLayoutsTest = DressingTest;

// A null root or a missing child gives false instead of a crash, because dynamic_cast on a null
// pointer yields null. A layout that cannot be loaded therefore shows up as failed expectations,
// one for each node asked for. A child with the right tag but another type fails in the same way.
template <class T>
bool holds(fw::Node* root, int tag) {
    return root != nullptr && dynamic_cast<T*>(root->getChildByTag(tag)) != nullptr;
}

TEST_F(DressingLayoutsTest, EveryLayoutHoldsTheNodesItsLayerLooksUp) {
    // The sheet goes into the frame cache before the layouts are built, so the frames it holds can
    // already be found while the nodes are made.
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(SkinShopping::kSheet);
    fw::Node* shop = fw::ui::LayoutLoader::createNode("skin_shop.csb");
    EXPECT_TRUE(holds<fw::ui::Slider>(shop, SkinShopping::kSliderTag));
    EXPECT_TRUE(holds<fw::ui::Button>(shop, SkinShopping::kCloseTag));
    fw::Node* cell = fw::ui::LayoutLoader::createNode("skin_node.csb");
    EXPECT_TRUE(holds<fw::Sprite>(cell, SkinShopping::kPictureTag));
    EXPECT_TRUE(holds<fw::ui::Button>(cell, SkinShopping::kPriceTag));
    EXPECT_TRUE(holds<fw::Node>(cell, SkinShopping::kInUseTag));
    fw::Node* icons = fw::ui::LayoutLoader::createNode("headIcon_node.csb");
    EXPECT_TRUE(holds<fw::ui::Slider>(icons, HeadIconScene::kSliderTag));
    EXPECT_TRUE(holds<fw::ui::Button>(icons, HeadIconScene::kPhotoTag));
    EXPECT_TRUE(holds<fw::ui::Button>(icons, HeadIconScene::kCloseTag));
    // The fixture's log sink has gathered each warning since set-up. The macro evaluates the
    // streamed text only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(DressingLayoutsTest, EverySkinHasItsPreviewAndPricePicture) {
    auto* frames = fw::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(SkinShopping::kSheet);
    // Skin ids run from 0 without gaps, and the sample of each must be a GameTheme.
    for (int sid = 0; sid < SkinShopping::kThemeCount; ++sid) {
        auto* theme = dynamic_cast<GameTheme*>(ThemeFactory::instance->getSample(sid));
        // ASSERT leaves the test here, since the lines below dereference the theme.
        ASSERT_NE(theme, nullptr) << sid;
        EXPECT_NE(frames->findSpriteFrame(theme->themeBgName), nullptr) << theme->themeBgName;
        // A skin that costs nothing has no price to picture; only its preview is checked.
        if (theme->price == 0) continue;
        const char* price = SkinShopping::pricePicture(theme->price);
        // pricePicture can answer null for a price it has no picture for, so this is settled
        // before the name is used for a lookup and streamed as text.
        ASSERT_NE(price, nullptr) << theme->price;
        EXPECT_NE(frames->findSpriteFrame(price), nullptr) << price;
    }
    EXPECT_NE(frames->findSpriteFrame(SkinShopping::kActivatePicture), nullptr);
}

TEST_F(DressingLayoutsTest, TheTwentyHeadIconsExist) {
    auto* files = fw::FileUtils::getInstance();
    EXPECT_TRUE(files->isFileExist(HeadIconScene::kCellPicture));
    // Icon numbers start at 1, so the bound is inclusive.
    for (int n = 1; n <= 20; ++n)
        EXPECT_TRUE(files->isFileExist(GameDataManager::getHeadIconName(n))) << n;
}

}  // namespace
}  // namespace fwtest
