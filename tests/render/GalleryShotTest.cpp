// The gallery drawn headless by the real executable: every node kind shows at its place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "RenderTest.h"
#include "framework/render/Image.h"

namespace fwtest {
namespace {

constexpr fw::Color4B kTeal{0x1b, 0x8a, 0x9a, 255};
constexpr fw::Color4B kNavy{0x0d, 0x3b, 0x66, 255};
constexpr fw::Color4B kSand{0xf4, 0xd5, 0x8d, 255};
constexpr fw::Color4B kCoral{0xee, 0x6c, 0x4d, 255};
constexpr fw::Color4B kFoam{0xfd, 0xfc, 0xdc, 255};
// The cells' backdrop, navy at 110 over teal.
constexpr fw::Color4B kPanel{0x14, 0x67, 0x83, 255};

using GalleryShotTest = RenderTest;

TEST_F(GalleryShotTest, EveryExhibitShowsAtItsPlace) {
    const std::string shot = dataDirectory().file("gallery.png");
    const std::string command =
        std::string(TIDEWICK_BINARY_DIR) + "/host/tidewick --headless --gallery --shot " + shot;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    fw::Image frame;
    ASSERT_TRUE(frame.loadFile(shot));
    ASSERT_EQ(frame.width(), 1334);
    ASSERT_EQ(frame.height(), 750);
    struct Place {
        const char* what;
        float x, y;
        fw::Color4B color;
        int tolerance;
    };
    // Cells are 215 x 160 from (22, 20), six across, row 0 at the top of four; each exhibit's
    // content (205 x 124) starts 5 points in and 31 up from its cell's lower left corner.
    auto content = [](int column, int row) {
        return fw::Vec2(27 + 215.0f * column, 51 + 160.0f * (3 - row));
    };
    const fw::Vec2 sprite = content(0, 0), sheet = content(1, 0), layer = content(4, 0),
                   bars = content(5, 0), inverted = content(1, 1), menu = content(2, 1),
                   fade = content(5, 1);
    const Place places[] = {
        {"sea behind everything", 10, 740, kTeal, 4},
        {"sand along the bottom", 10, 5, kSand, 4},
        {"a cell's backdrop", sprite.x + 3, sprite.y + 4, kPanel, 6},
        {"sprite from a file: the ball's face", sprite.x + 54, sprite.y + 60, kFoam, 10},
        {"sheet frame: the coral ball's face", sheet.x + 52, sheet.y + 60, kFoam, 10},
        {"turned, trimmed sheet frame: the star's heart", sheet.x + 154, sheet.y + 62, kSand, 30},
        {"colour layer: sand", layer.x + 28, layer.y + 62, kSand, 4},
        {"colour layer: coral at 200 over sand",
         layer.x + 102,
         layer.y + 62,
         {238, 129, 90, 255},
         6},
        {"progress 65 %: filled part", bars.x + 28, bars.y + 62, kSand, 30},
        {"progress 65 %: empty part", bars.x + 178, bars.y + 62, kNavy, 6},
        {"progress 20 %: filled part", bars.x + 18, bars.y + 26, kSand, 30},
        {"progress 20 %: empty part", bars.x + 178, bars.y + 26, kNavy, 6},
        {"inverted clip: its hole", inverted.x + 102, inverted.y + 62, kPanel, 6},
        {"menu: the Play button", menu.x + 33, menu.y + 87, kCoral, 40},
        {"tiled fade: the top-right tiles remain", fade.x + 200, fade.y + 120, kCoral, 6},
        {"tiled fade: the lower-left tiles are gone", fade.x + 5, fade.y + 5, kPanel, 6},
    };
    for (const Place& p : places) {
        EXPECT_TRUE(near(pixelAt(frame, p.x, p.y), p.color, p.tolerance)) << p.what;
    }
    auto countOf = [&frame](fw::Rect box, fw::Color4B color, int tolerance) {
        int count = 0;
        for (float y = box.getMinY(); y < box.getMaxY(); ++y) {
            for (float x = box.getMinX(); x < box.getMaxX(); ++x) {
                count += near(pixelAt(frame, x, y), color, tolerance);
            }
        }
        return count;
    };
    auto inside = [&content](int column, int row, float x, float y, float w, float h) {
        const fw::Vec2 at = content(column, row);
        return fw::Rect(at.x + x, at.y + y, w, h);
    };
    EXPECT_GT(countOf({360, 690, 620, 30}, kFoam, 20), 2000) << "the title";
    EXPECT_GT(countOf(inside(2, 0, 15, 80, 175, 30), kCoral, 30), 1000) << "the TrueType label";
    EXPECT_GT(countOf(inside(3, 0, 15, 80, 175, 30), kSand, 30), 1000) << "the bitmap-font label";
    EXPECT_GT(countOf(inside(0, 1, 70, 30, 65, 65), kSand, 10), 1000)
        << "the alpha-clipped stripes";
    EXPECT_GT(countOf(inside(1, 1, 15, 10, 50, 100), kCoral, 10), 1000)
        << "stripes around the hole";
    EXPECT_EQ(countOf(inside(1, 1, 80, 50, 40, 25), kCoral, 10), 0) << "nothing in the hole";
    EXPECT_GT(countOf(inside(3, 1, 0, 0, 205, 124), {255, 255, 255, 255}, 60), 100) << "bubbles";
    EXPECT_GT(countOf(inside(4, 1, 0, 0, 205, 124), kCoral, 30), 300) << "the grid's tiles";
}

}  // namespace
}  // namespace fwtest
