// The guide's layouts and pictures as the asset build makes them: every node the guide looks up
// is there and of the kind it expects, and every arrow picture exists.
#include "GuideTest.h"

#include "framework/resources/FileUtils.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Text.h"
#include "scenes/map/GuideManager.h"

namespace fwtest {
namespace {

using GuideLayoutsTest = GuideTest;

TEST_F(GuideLayoutsTest, EveryStepLayoutHoldsItsTextAndItsButton) {
    for (const GuideManager::Step& step : GuideManager::steps) {
        SCOPED_TRACE(step.dataFile);
        fw::ui::LayoutRoot* panel = fw::ui::LayoutLoader::createNode(step.dataFile);
        ASSERT_NE(panel, nullptr);
        EXPECT_NE(dynamic_cast<fw::ui::Button*>(panel->getChildByTag(GuideManager::kStepButtonTag)),
                  nullptr);
        if (step.textTag == GuideManager::kNoText) continue;
        auto* text = dynamic_cast<fw::ui::Text*>(panel->getChildByTag(step.textTag));
        ASSERT_NE(text, nullptr);
        // The typewriter cuts by bytes: the texts are single-byte.
        EXPECT_FALSE(text->getString().empty());
        for (unsigned char c : text->getString())
            EXPECT_LT(c, 0x80);
        if (*step.arrowName) {
            EXPECT_TRUE(fw::FileUtils::getInstance()->isFileExist(step.arrowName));
        }
    }
    EXPECT_TRUE(fw::FileUtils::getInstance()->isFileExist(GuideManager::kWriteSound));
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
}  // namespace fwtest
