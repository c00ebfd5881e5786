// The widgets' cells of the gallery, drawn headless by the real executable from the generated
// assets: each widget shows at its place in the look of its state.
#include <cstdlib>
#include <string>

#include "UiTest.h"

#include "framework/render/Image.h"

namespace fwtest {
namespace {

bool near(fw::Color4B a, fw::Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class GalleryWidgetsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        const std::string shot = dataDirectory().file("gallery.png");
        const std::string command =
            std::string(TIDEWICK_BINARY_DIR) + "/host/tidewick --headless --gallery --shot " + shot;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        ASSERT_TRUE(frame.loadFile(shot));
    }
    fw::Color4B at(float x, float y) const {
        return frame.pixel(static_cast<int>(x), frame.height() - 1 - static_cast<int>(y));
    }
    int countNear(fw::Rect box, fw::Color4B color, int tolerance) const {
        int count = 0;
        for (float y = box.getMinY(); y < box.getMaxY(); ++y) {
            for (float x = box.getMinX(); x < box.getMaxX(); ++x)
                count += near(at(x, y), color, tolerance);
        }
        return count;
    }

    fw::Image frame;
};

constexpr fw::Color4B kCoral{0xe8, 0x6a, 0x4a, 255};
constexpr fw::Color4B kGrey{0xb0, 0xb0, 0xb0, 255};
constexpr fw::Color4B kFoam{0xfd, 0xfc, 0xdc, 255};

// The widget cells are the bottom row's last three: content from (547, 55), (797, 55), (1047, 55).
TEST_F(GalleryWidgetsTest, ButtonsBarsAndTheScrollViewShowInTheirCells) {
    EXPECT_TRUE(near(at(566, 172), kCoral, 45)) << "the Play button";
    EXPECT_TRUE(near(at(682, 172), kGrey, 40)) << "the disabled button";
    EXPECT_GT(countNear({560, 90, 100, 20}, {255, 255, 255, 255}, 40), 40) << "the balls' faces";
    const fw::Color4B slid = at(850, 177);
    EXPECT_GT(slid.g, slid.r + 40) << "the slider's teal progress";
    const fw::Color4B loaded = at(945, 105);
    EXPECT_GT(loaded.r, 200) << "the loading bar's fill";
    EXPECT_LT(at(1010, 105).r, 60) << "past the loading bar's fill";
    EXPECT_GT(countNear({1110, 160, 120, 30}, kCoral, 40), 100) << "the scroll view's title";
    // The panel inside the scroll view reaches below the window; nothing of it shows there.
    EXPECT_GT(countNear({1090, 82, 160, 20}, kFoam, 30), 100) << "the panel inside the window";
    EXPECT_EQ(countNear({1090, 60, 160, 16}, kFoam, 30), 0) << "the panel below the window";
}

}  // namespace
}  // namespace fwtest
