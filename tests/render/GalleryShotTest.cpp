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

// The picture comes from a separate process, so this covers start-up, resource loading, drawing
// and saving in one go. The result is then checked by single pixels for flat areas and by pixel
// counts for text and scattered shapes.
TEST_F(GalleryShotTest, EveryExhibitShowsAtItsPlace) {
    const std::string shot = dataDirectory().file("gallery.png");
    const std::string command =
        std::string(TIDEWICK_BINARY_DIR) + "/host/tidewick --headless --gallery --shot " + shot;
    // Everything below needs the saved picture, so a failed run stops the test here and prints the
    // command for a retry by hand.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    fw::Image frame;
    ASSERT_TRUE(frame.loadFile(shot));
    // The places below are fixed points in a 1334 x 750 scene with y counted upwards, so another
    // size would make them meaningless.
    ASSERT_EQ(frame.width(), 1334);
    ASSERT_EQ(frame.height(), 750);
    // Each place has its own tolerance: flat layers match closely, while textured or turned
    // pictures get more room. Coral at opacity 200 over sand is a blend: its green is 108 * 200 /
    // 255 + 213 * 55 / 255, about 131, within 6 of the expected 129.
    struct Place {
        const char* what;
        float x, y;
        fw::Color4B color;
        int tolerance;
    };
    // Cells are 250 x 200 from (42, 20), three rows; each cell's content starts 35 points above
    // its lower edge and 5 in from its left.
    const Place places[] = {
        {"sea behind everything", 10, 740, kTeal, 4},
        {"sand along the bottom", 10, 5, kSand, 4},
        {"a cell's backdrop", 60, 445, kPanel, 6},
        {"sprite from a file: the ball's face", 117, 533, kFoam, 10},
        {"sprite frame from the sheet: the coral ball's face", 362, 533, kFoam, 10},
        {"turned, trimmed sheet frame: the star's heart", 472, 535, kSand, 30},
        {"colour layer: sand", 1082, 535, kSand, 4},
        {"colour layer: coral at 200 over sand", 1167, 535, {238, 129, 90, 255}, 6},
        {"progress 65 %: filled part", 80, 335, kSand, 30},
        {"progress 65 %: empty part", 250, 335, kNavy, 6},
        {"progress 20 %: empty part", 250, 290, kNavy, 6},
        {"inverted clip: its hole", 667, 335, kPanel, 6},
        {"inverted clip: stripes around the hole", 587, 335, kSand, 6},
        {"menu: the Play button", 840, 375, kCoral, 40},
        {"tiled fade: the top-right tiles remain", 532, 210, kCoral, 6},
        {"tiled fade: the lower-left tiles are gone", 302, 60, kPanel, 6},
    };
    for (const Place& p : places) {
        EXPECT_TRUE(near(pixelAt(frame, p.x, p.y), p.color, p.tolerance)) << p.what;
    }
    // Counts the sample points in a box that match a colour, one per unit in each direction. The
    // box is given as origin and size, so {320, 680, 700, 50} covers x 320..1020 and y 680..730.
    // near() adds 1 for a match and 0 otherwise.
    auto countOf = [&frame](fw::Rect box, fw::Color4B color, int tolerance) {
        int count = 0;
        for (float y = box.getMinY(); y < box.getMaxY(); ++y) {
            for (float x = box.getMinX(); x < box.getMaxX(); ++x) {
                count += near(pixelAt(frame, x, y), color, tolerance);
            }
        }
        return count;
    };
    // Glyph edges are blended and letters leave gaps, so no single point is reliable for text. The
    // limits are low floors: the title's box has 35000 samples and needs just over 2000 matches,
    // enough to notice a missing label but not a small shift.
    EXPECT_GT(countOf({320, 680, 700, 50}, kFoam, 20), 2000) << "the title";
    EXPECT_GT(countOf({560, 540, 220, 60}, kCoral, 30), 1000) << "the TrueType label";
    EXPECT_GT(countOf({800, 540, 230, 50}, kSand, 30), 1000) << "the bitmap-font label";
    // The bubbles cover little of their box, so slightly more than 100 of its 46000 samples is
    // enough, with a wide tolerance around white.
    EXPECT_GT(countOf({1050, 290, 230, 200}, {255, 255, 255, 255}, 60), 100) << "the bubbles";
    EXPECT_GT(countOf({60, 70, 220, 130}, kCoral, 30), 300) << "the grid's tiles";
    EXPECT_GT(countOf({310, 300, 220, 200}, kSand, 10), 2000) << "the alpha-clipped stripes";
}

}  // namespace
}  // namespace fwtest
