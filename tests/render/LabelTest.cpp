// TrueType and bitmap-font labels: how they measure, where their pixels land, missing fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "RenderTest.h"
#include "WarningLog.h"
#include "framework/render/Image.h"
#include "framework/render/TrueTypeFont.h"
#include "framework/scene/Label.h"
#include "framework/scene/Scene.h"
#include "support/TempDirectory.h"

namespace fwtest {
namespace {

// Labels are built in a scene that is already running, then judged by their reported size or by
// sampling the frame drawn from it. Tests of the font itself skip the scene and compare rendered
// lines byte for byte, closing the opened fonts when a fresh start is needed. The bitmap-font
// fixture extends the label fixture and first writes its own picture and description, whose
// numbers give the expected sizes and positions. Coordinates are design points with y upwards, so
// the first line of a text has the highest y.
constexpr fw::Color4B kClear{0x0d, 0x3b, 0x66, 255};
constexpr fw::Color4B kRed{255, 0, 0, 255};
constexpr fw::Color4B kBlue{0, 0, 255, 255};
constexpr fw::Color4B kWhite{255, 255, 255, 255};

// How many pixels of a frame inside the design rectangle are close to `color`.
int countNear(const fw::Image& frame, const fw::Rect& box, fw::Color4B color, int tolerance = 40) {
    // Takes one sample per whole point, with the far edges left out: a box of 120 x 60 gives 7200
    // samples. The result is a number of samples, comparable only with the area of the same box.
    int count = 0;
    for (int y = static_cast<int>(box.getMinY()); y < box.getMaxY(); ++y) {
        for (int x = static_cast<int>(box.getMinX()); x < box.getMaxX(); ++x) {
            if (RenderTest::near(RenderTest::pixelAt(frame, x, y), color, tolerance)) ++count;
        }
    }
    return count;
}

class LabelTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        scene = fw::Scene::create();
        // The scene runs while still empty; what a test adds later appears at its next
        // drawRunningScene.
        runScene(scene);
    }
    fw::Label* place(fw::Label* label, float x, float y) {
        // With the anchor in the lower left corner, x and y are that corner of the label, so the
        // boxes and pixels in the tests can be worked out by plain addition.
        label->setAnchorPoint({0, 0});
        label->setPosition(x, y);
        scene->addChild(label);
        return label;
    }
    fw::Scene* scene = nullptr;
};

TEST_F(LabelTest, TrueTypeLabelMeasuresByItsFontOutlineAndLines) {
    fw::TrueTypeFont* font = fw::TrueTypeFont::open(kDejaVuSans, 30);
    ASSERT_NE(font, nullptr);
    fw::Label* label = fw::Label::createWithTTF("Bingo", kDejaVuSans, 30);
    const float width = std::ceil(font->measure("Bingo"));
    EXPECT_EQ(label->getContentSize(), fw::Size(width, std::ceil(font->lineHeight())));
    label->enableOutline(kWhite, 2);
    // An outline of 2 adds 2 points on each side, hence 4 to both width and height.
    EXPECT_EQ(label->getContentSize(), fw::Size(width + 4, std::ceil(font->lineHeight()) + 4));
    label->disableOutline();
    label->setString("Bingo\nBingo");
    // The height is rounded up once, after the lines are added up: at a line height of 35.3, two
    // lines give 71, not twice 36.
    EXPECT_EQ(label->getContentSize().height, std::ceil(2 * font->lineHeight()));
    // Dimensions that are both set replace the measured size altogether.
    label->setDimensions(300, 200);
    EXPECT_EQ(label->getContentSize(), fw::Size(300, 200));
}

TEST_F(LabelTest, FixedWidthWrapsBetweenWords) {
    // A height of 0 leaves the height free to grow with the lines, while the width stays at 120
    // even if every line is shorter. The number of lines depends on the font's widths, so only a
    // lower bound is checked.
    fw::Label* label =
        fw::Label::createWithTTF("one two three four five six", kDejaVuSans, 20, fw::Size(120, 0));
    fw::TrueTypeFont* font = fw::TrueTypeFont::open(kDejaVuSans, 20);
    EXPECT_EQ(label->getContentSize().width, 120);
    EXPECT_GE(label->getContentSize().height, 3 * font->lineHeight());
}

TEST_F(LabelTest, TrueTypeTextIsDrawnInItsColourWhereTheAlignmentPutsIt) {
    struct Case {
        fw::TextHAlignment h;
        fw::TextVAlignment v;
        fw::Rect inkExpected;  // in the 400 x 200 box at (100, 100)
        fw::Rect inkAbsent;
    };
    // TOP means high y: {100, 240, 120, 60} reaches up to y 300, the upper edge of the box. The
    // centred case looks at x 260..340 and y 170..230, which is evenly about the box's middle at
    // (300, 200).
    const Case cases[] = {
        {fw::TextHAlignment::LEFT,
         fw::TextVAlignment::TOP,
         {100, 240, 120, 60},
         {350, 100, 150, 200}},
        {fw::TextHAlignment::RIGHT,
         fw::TextVAlignment::BOTTOM,
         {380, 100, 120, 60},
         {100, 100, 150, 200}},
        {fw::TextHAlignment::CENTER,
         fw::TextVAlignment::CENTER,
         {260, 170, 80, 60},
         {100, 100, 80, 200}},
    };
    // One label serves all the cases, so a change of alignment after a draw has to show in the
    // next one; a picture kept from the case before would put ink in the wrong place.
    fw::Label* label = place(fw::Label::createWithTTF("MMMM", kDejaVuSansBold, 40), 100, 100);
    label->setTextColor(kRed);
    label->setDimensions(400, 200);
    for (const Case& c : cases) {
        label->setAlignment(c.h, c.v);
        const fw::Image frame = drawRunningScene();
        EXPECT_GT(countNear(frame, c.inkExpected, kRed), 200) << static_cast<int>(c.h);
        EXPECT_EQ(countNear(frame, c.inkAbsent, kRed), 0) << static_cast<int>(c.h);
    }
}

TEST_F(LabelTest, OutlineIsDrawnAroundTheGlyphsInItsColour) {
    fw::Label* label = place(fw::Label::createWithTTF("O", kDejaVuSansBold, 60), 100, 100);
    label->setTextColor(kRed);
    const fw::Rect box(100, 100, 80, 80);
    // Without an outline there is no white at all, so the white counted below can only come from
    // the outline.
    EXPECT_EQ(countNear(drawRunningScene(), box, kWhite), 0);
    label->enableOutline(kWhite, 3);
    const fw::Image outlined = drawRunningScene();
    EXPECT_GT(countNear(outlined, box, kWhite), 100);
    // The fill has to stay visible too: an outline painted over the glyph would pass the white
    // count alone.
    EXPECT_GT(countNear(outlined, box, kRed), 100);
}

bool samePicture(const fw::Image& a, const fw::Image& b) {
    // The sizes are compared first, and && stops there when they differ, so std::equal never reads
    // past the end of a smaller second picture. The cast widens the product before it is
    // multiplied out to 4 bytes a pixel. No tolerance is given: one differing byte makes the
    // pictures different.
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.data(), a.data() + static_cast<size_t>(a.width()) * a.height() * 4,
                      b.data());
}

// Outlined and plain texts of one font alternate in a round (clocks over card numbers): each
// renders as a freshly opened font renders it, whatever came before.
TEST_F(LabelTest, OutlinedAndPlainRendersOfOneFontDoNotDisturbEachOther) {
    auto render = [](int outline) {
        return fw::TrueTypeFont::open(kDejaVuSansBold, 40)
            ->renderLine("12:34", kRed, outline, kWhite);
    };
    // The widths run 0, 3, 1 and then 0, 3 again, so each repeated render follows one of another
    // width and would show anything left over from it.
    const fw::Image plain = render(0);
    const fw::Image outlined = render(3);
    const fw::Image thin = render(1);
    EXPECT_TRUE(samePicture(render(0), plain));
    EXPECT_TRUE(samePicture(render(3), outlined));
    // Shows that the width matters; if it were ignored, the comparisons above would hold without
    // proving anything.
    EXPECT_FALSE(samePicture(outlined, thin));
    // After closing, the order is turned round: this time the outlined text is the first one drawn
    // by the newly opened font.
    fw::TrueTypeFont::closeAll();
    EXPECT_TRUE(samePicture(render(3), outlined));
    EXPECT_TRUE(samePicture(render(0), plain));
}

// A font file is mapped once and its sizes and outlines draw from the mapping: with the file
// gone, a new outline and a new size of it still open and draw as the file drew.
TEST_F(LabelTest, AFontDrawsFromItsMappedFileWhenTheFileIsGone) {
    TempDirectory folder;
    const std::string copy = folder.file("copy.ttf");
    std::filesystem::copy_file(kDejaVuSansBold, copy);
    fw::TrueTypeFont* font = fw::TrueTypeFont::open(copy, 40);
    ASSERT_NE(font, nullptr);
    // Only the plain text is rendered while the copy exists. The outline of 3 and the size of 20
    // are first asked for after the removal, so no earlier result can stand in for them.
    const fw::Image plain = font->renderLine("12:34", kRed, 0, kWhite);
    std::filesystem::remove(copy);
    // The untouched font file supplies the reference pictures, as the copy has the same contents.
    fw::TrueTypeFont* original = fw::TrueTypeFont::open(kDejaVuSansBold, 40);
    EXPECT_TRUE(samePicture(plain, original->renderLine("12:34", kRed, 0, kWhite)));
    EXPECT_TRUE(samePicture(font->renderLine("12:34", kRed, 3, kWhite),
                            original->renderLine("12:34", kRed, 3, kWhite)));
    fw::TrueTypeFont* smaller = fw::TrueTypeFont::open(copy, 20);
    ASSERT_NE(smaller, nullptr);
    EXPECT_TRUE(
        samePicture(smaller->renderLine("7", kRed, 1, kWhite),
                    fw::TrueTypeFont::open(kDejaVuSansBold, 20)->renderLine("7", kRed, 1, kWhite)));
    // Closing drops the mapping, so the next open has to go to the disk and fails. None of the
    // font pointers taken above is used after this.
    fw::TrueTypeFont::closeAll();
    EXPECT_EQ(fw::TrueTypeFont::open(copy, 40), nullptr) << "closed fonts let their file go";
}

// A two-glyph bitmap font: 'A' a red 10 x 20 block, 'B' a blue one, advance 12, line 24;
// kerning pulls 'B' 2 points closer after 'A'.
class BitmapLabelTest : public LabelTest {
protected:
    void SetUp() override {
        LabelTest::SetUp();
        // The blocks must agree with the char lines below: 'A' fills x 0..9 and 'B' x 16..25 of
        // the page, as x=0 and x=16 with width=10 say.
        fw::Image page(32, 32);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 10; ++x) {
                page.setPixel(x, y, kRed);
                page.setPixel(16 + x, y, kBlue);
            }
        }
        writeImage("tiny.png", page);
        writeText(
            "tiny.fnt",
            "info face=\"Tiny\" size=20\r\n"
            "common lineHeight=24 base=20 scaleW=32 scaleH=32 pages=1\r\n"
            "page id=0 file=\"tiny.png\"\r\nchars count=2\r\n"
            "char id=65 x=0 y=0 width=10 height=20 xoffset=0 yoffset=2 xadvance=12 page=0\r\n"
            "char id=66 x=16 y=0 width=10 height=20 xoffset=1 yoffset=2 xadvance=12 page=0\r\n"
            "kernings count=1\r\nkerning first=65 second=66 amount=-2\r\n");
    }
};

TEST_F(BitmapLabelTest, MeasuresByAdvancesAndLineHeight) {
    fw::Label* label = fw::Label::createWithBMFont("tiny.fnt", "AA");
    // The width is the sum of the advances, 12 + 12 = 24, not the end of the ink, which is at 12 +
    // 10 = 22.
    EXPECT_EQ(label->getContentSize(), fw::Size(24, 24));
    label->setString("AA\nA");
    // The widest line gives the width, and two lines of 24 give 48.
    EXPECT_EQ(label->getContentSize(), fw::Size(24, 48));
    label->setString("A?A");  // a character the font lacks takes no room
    EXPECT_EQ(label->getContentSize(), fw::Size(24, 24));
}

TEST_F(BitmapLabelTest, GlyphsAreDrawnAtTheirOffsetsAndKerning) {
    place(fw::Label::createWithBMFont("tiny.fnt", "AB"), 100, 100);
    const fw::Image frame = drawRunningScene();
    // 'A' at x 100..110, y from the top (124) down by 2 for 20: 102..122.
    EXPECT_TRUE(near(pixelAt(frame, 105, 112), kRed));
    // The line is 24 high and the glyph 20, set down by 2, which leaves a strip of 2 points free
    // above it (122..124) and another below it (100..102).
    EXPECT_TRUE(near(pixelAt(frame, 105, 123), kClear));
    EXPECT_TRUE(near(pixelAt(frame, 105, 101), kClear));
    // 'B' at 100 + 12 - 2 (kerning) + 1 (offset) = 111 .. 121.
    EXPECT_TRUE(near(pixelAt(frame, 111.5f, 112), kBlue));
    EXPECT_TRUE(near(pixelAt(frame, 120.5f, 112), kBlue));
    // Without the kerning 'B' would cover 113..123: this point would be blue and 111.5 would be
    // clear.
    EXPECT_TRUE(near(pixelAt(frame, 122, 112), kClear));
}

TEST_F(BitmapLabelTest, RightAlignedLinesEndTogether) {
    fw::Label* label = place(
        fw::Label::createWithBMFont("tiny.fnt", "AAA\nA", fw::TextHAlignment::RIGHT), 100, 100);
    // Three advances of 12 make 36 and two lines make 48. The pixel positions below are worked out
    // from this size, so the test stops here if it differs.
    ASSERT_EQ(label->getContentSize(), fw::Size(36, 48));
    const fw::Image frame = drawRunningScene();
    // The lone glyph starts at 36 - 12 = 24, so its ink covers x 124..134 and, in the lower line,
    // y 102..122. Aligned left, it would cover x 105 instead.
    EXPECT_TRUE(near(pixelAt(frame, 129, 112), kRed)) << "second line's only glyph at the right";
    EXPECT_TRUE(near(pixelAt(frame, 105, 112), kClear));
    EXPECT_TRUE(near(pixelAt(frame, 105, 136), kRed)) << "first line fills the width";
}

TEST_F(LabelTest, MissingFontsAreWarnedAndMeasureEmpty) {
    // The log is set up before the labels so that it is there when their fonts fail to load.
    WarningLog log;
    fw::Label* ttf = fw::Label::createWithTTF("text", "fonts/nowhere.ttf", 20);
    fw::Label* bitmap = fw::Label::createWithBMFont("nowhere.fnt", "text");
    ASSERT_NE(ttf, nullptr);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(ttf->getContentSize(), fw::Size());
    EXPECT_EQ(bitmap->getContentSize(), fw::Size());
    // Labels without a font are still put in the scene and drawn, to show that drawing them does
    // no harm.
    scene->addChild(ttf);
    scene->addChild(bitmap);
    drawRunningScene();
    EXPECT_TRUE(log.mentions("fonts/nowhere.ttf"));
    EXPECT_TRUE(log.mentions("nowhere.fnt"));
}

}  // namespace
}  // namespace fwtest
