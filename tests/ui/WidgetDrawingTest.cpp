// The widgets and the layout fixture drawn by the offscreen renderer: each picture lands where
// the layout puts it, in the look of its state.
#include <cstdlib>

#include "UiTest.h"

#include "framework/base/Director.h"
#include "framework/render/Image.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/ScrollView.h"

namespace fwtest {
namespace {

class WidgetDrawingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        loadWidgetSheet();
        root = fw::ui::LayoutLoader::createNode("every_kind.csb");
        ASSERT_NE(root, nullptr);
        showOnStage(root);
    }
    fw::Image draw() {
        fw::SceneRenderer::drawScene(fw::Director::getInstance()->getRunningScene(),
                                     fw::Renderer::current());
        fw::Image frame;
        fw::Renderer::current().capture(frame);
        // TIDEWICK_SHOT_DIR keeps the frame for a person to look at.
        if (const char* dir = std::getenv("TIDEWICK_SHOT_DIR")) {
            frame.savePng(std::string(dir) + "/" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
        }
        return frame;
    }
    static fw::Color4B pixelAt(const fw::Image& frame, float x, float y) {
        return frame.pixel(static_cast<int>(x), frame.height() - 1 - static_cast<int>(y));
    }
    // Reddish coral of the normal button, grey of the disabled one.
    static bool isCoral(fw::Color4B c) { return c.r > 200 && c.g < 150 && c.b < 120; }
    static bool isGrey(fw::Color4B c) {
        return std::abs(c.r - c.g) < 12 && std::abs(c.g - c.b) < 12 && c.r > 100;
    }

    // How many pixels of the area differ from the background at its lower left corner.
    static int countUnlike(const fw::Image& frame, const fw::Rect& area) {
        const fw::Color4B background = pixelAt(frame, area.getMinX(), area.getMinY());
        int count = 0;
        for (int y = int(area.getMinY()); y < int(area.getMaxY()); ++y) {
            for (int x = int(area.getMinX()); x < int(area.getMaxX()); ++x) {
                count += !(pixelAt(frame, float(x), float(y)) == background);
            }
        }
        return count;
    }

    fw::ui::LayoutRoot* root = nullptr;
};

TEST_F(WidgetDrawingTest, ButtonsDrawInTheLookOfTheirState) {
    fw::Image frame = draw();
    ASSERT_GT(frame.width(), 0);
    // "play" at (900, 300), 220 x 84; below its title, at its lower band.
    EXPECT_TRUE(isCoral(pixelAt(frame, 820, 280)));
    // The disabled button at (900, 200) falls back to its dimmed normal picture.
    const fw::Color4B dimmed = pixelAt(frame, 860, 195);
    EXPECT_LT(dimmed.r, 140);
    auto* play = static_cast<fw::ui::Button*>(root->getChildByTag(20));
    play->setEnabled(false);
    EXPECT_TRUE(isGrey(pixelAt(draw(), 820, 280)));
}

TEST_F(WidgetDrawingTest, ScrollViewCutsItsContentToItsWindow) {
    // The view's window spans (1000, 50) to (1300, 250); its text sits near the container's top.
    EXPECT_GT(countUnlike(draw(), fw::Rect(1120, 222, 60, 20)), 0);
    auto* view = static_cast<fw::ui::ScrollView*>(root->getChildByTag(22));
    view->jumpToBottom();
    // Now the text stands 400 points higher, above the window: nothing of it is drawn.
    const fw::Image frame = draw();
    EXPECT_EQ(countUnlike(frame, fw::Rect(1120, 622, 60, 20)), 0);
}

}  // namespace
}  // namespace fwtest
