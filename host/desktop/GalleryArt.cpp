// The pictures the gallery shows, drawn in the seaside palette.
#include "GalleryArt.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "framework/render/Image.h"
#include "framework/render/TrueTypeFont.h"

namespace tidewick {
namespace {

using fw::Color4B;
using fw::Image;

// Draws the gallery's pictures in code and saves them as PNG files, with a sheet, a bitmap font
// and a particle effect that have their own description files. Most shapes are signed distance
// functions handed to paint(), which turns distance into soft-edged coverage and blends one pixel
// at a time, so later shapes lie over earlier ones. writeTo() runs everything and stops at the
// first failure it is told of. The descriptions repeat file names and positions used by the
// drawing code, so the two must change together.
constexpr Color4B kTeal{0x1b, 0x8a, 0x9a, 255};
constexpr Color4B kNavy{0x0d, 0x3b, 0x66, 255};
constexpr Color4B kSand{0xf4, 0xd5, 0x8d, 255};
constexpr Color4B kCoral{0xee, 0x6c, 0x4d, 255};
constexpr Color4B kFoam{0xfd, 0xfc, 0xdc, 255};

Color4B mix(Color4B a, Color4B b, float t) {
    auto channel = [t](uint8_t x, uint8_t y) {
        // Clamping lets callers pass a `t` beyond 1, as ball() does near its dark rim. Rounding
        // takes 0 and 255 at 0.5 to 128.
        return static_cast<uint8_t>(std::lround(x + (y - x) * std::clamp(t, 0.0f, 1.0f)));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// Coverage of a pixel by a shape whose signed distance (negative inside) is d: soft edges.
float coverage(float d) {
    // The edge is one pixel wide: a distance of -0.5 or less is fully covered, 0 is half covered,
    // and 0.5 or more is left out.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Paints a shape given by its signed distance, blending over what is there.
template <class Distance, class Paint>
void paint(Image& image, Distance distance, Paint colorAt) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Distances are measured at the pixel's centre, hence the added half.
            const float cover = coverage(distance(x + 0.5f, y + 0.5f));
            if (cover <= 0) continue;
            Color4B color = colorAt(x + 0.5f, y + 0.5f);
            color.a = static_cast<uint8_t>(color.a * cover);
            // A one-pixel image lets blendFrom() do the mixing with what is already there.
            Image dot(1, 1, color);
            image.blendFrom(dot, x, y);
        }
    }
}

// Signed distance to a box from (0, 0) to (w, h) with corner radius r, which must not exceed half
// the shorter side. For a 200 x 64 box with r = 32, the point (0.5, 32) gives qx = 31.5 and qy =
// 0, so the result is -0.5, just inside. The corner point (0.5, 0.5) gives about 12.5, well
// outside.
float roundedBox(float x, float y, float w, float h, float r) {
    const float qx = std::fabs(x - w / 2) - (w / 2 - r);
    const float qy = std::fabs(y - h / 2) - (h / 2 - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           r;
}

// A bingo ball: a glossy coloured sphere with a foam-white face for the number.
Image ball(Color4B color) {
    Image image(96, 96);
    paint(
        image, [](float x, float y) { return std::hypot(x - 48, y - 48) - 46; },
        [color](float x, float y) {
            // Grows with the distance from a highlight up and left of the centre. There the colour
            // is 65 % foam; 52 pixels away the foam is gone, and navy keeps darkening the far
            // side.
            const float light = std::hypot(x - 34, y - 30) / 80;
            return mix(mix(kFoam, color, 0.35f + light), kNavy, light * 0.4f);
        });
    paint(
        image, [](float x, float y) { return std::hypot(x - 48, y - 50) - 27; },
        [](float, float) { return kFoam; });
    return image;
}

// A rounded button with a soft vertical gradient.
Image button(Color4B top, Color4B bottom, int width, int height) {
    Image image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // A navy shape of full size comes first; its radius of half the height makes the ends round.
    paint(
        image, [w, h](float x, float y) { return roundedBox(x, y, w, h, h / 2); },
        [](float, float) { return kNavy; });
    // Adding 4 to the distance shrinks the shape by four pixels on every side, which leaves the
    // navy below showing as a border.
    paint(
        image, [w, h](float x, float y) { return roundedBox(x, y, w, h, h / 2) + 4; },
        [top, bottom, h](float, float y) { return mix(top, bottom, y / h); });
    return image;
}

// A five-pointed star inside a larger transparent frame (so that the sheet trims it).
Image star(int size, Color4B color) {
    Image image(size, size);
    // For the 96-pixel star of the sheet the tips reach 28.8 pixels from the centre and the
    // notches 12.48.
    const float c = size / 2.0f, outer = size * 0.30f, inner = size * 0.13f;
    paint(
        image,
        [c, outer, inner](float x, float y) {
            // Swapped arguments make 0 point straight up and angles grow clockwise, so one tip is
            // at the top.
            const float angle = std::atan2(x - c, c - y);
            const float sector = 2 * 3.14159265f / 5;
            // Position within one fifth of the circle, from 0 to 1. The ten added sectors make the
            // angle positive, since fmod() keeps the sign of a negative one.
            const float a = std::fmod(angle + 10 * sector, sector) / sector;
            // The edge lies at the outer radius at a tip (a = 0), falls to the inner one halfway
            // (a = 0.5) and rises again to the next tip.
            const float edge = inner + (outer - inner) * std::fabs(1 - 2 * a);
            return std::hypot(x - c, y - c) - edge;
        },
        [color](float, float) { return color; });
    return image;
}

// Diagonal stripes of sea and sand, for showing what a clip cuts.
Image stripes(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixels with the same x + y share a colour, so the bands slant: sums 0 to 11 are
            // sand, 12 to 23 coral, and so on.
            image.setPixel(x, y, ((x + y) / 12) % 2 == 0 ? kSand : kCoral);
        }
    }
    return image;
}

// A fish-shaped stencil: solid inside, transparent around (for the alpha threshold).
Image shell(int size) {
    Image image(size, size);
    // A rounded square set in by 10 pixels: at size 110 the solid part is 90 x 90 with a clear
    // margin around it.
    paint(
        image, [size](float x, float y) { return roundedBox(x, y, size, size, size * 0.3f) + 10; },
        [](float, float) { return kFoam; });
    return image;
}

// The sheet: a ball frame (plain), a star stored trimmed and turned a quarter clockwise.
bool writeSheet(const std::string& folder) {
    Image sheet(200, 100);
    sheet.blendFrom(ball(kCoral), 0, 0);
    // The star's solid part is trimmed to 60 x 60 out of 96 x 96 and turned clockwise.
    const Image whole = star(96, kSand);
    // A quarter turn clockwise sends (x, y) to (59 - y, x), so the top left corner lands at the
    // top right. Reading from 18 on cuts equal margins, (96 - 60) / 2, which is why the star's
    // offset in the plist is {0,0}.
    Image turned(60, 60);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x)
            turned.setPixel(59 - y, x, whole.pixel(18 + x, 18 + y));
    }
    sheet.blendFrom(turned, 100, 0);
    if (!sheet.savePng(folder + "/gallery_sheet.png")) return false;
    // The frames name the same places as the two blendFrom() calls above: the ball at (0, 0), and
    // the star at (100, 0) marked as rotated.
    std::ofstream(folder + "/gallery_sheet.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
<key>ball_coral.png</key><dict><key>frame</key><string>{{0,0},{96,96}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{96,96}</string></dict>
<key>star.png</key><dict><key>frame</key><string>{{100,0},{60,60}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><true/><key>sourceSize</key><string>{96,96}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>gallery_sheet.png</string></dict>
</dict></plist>
)";
    return true;
}

// A BMFont font of digits, capitals and a few signs, rendered from the bold free font with a
// navy outline and packed in one row per 16 characters.
bool writeBitmapFont(const std::string& folder) {
    fw::TrueTypeFont* font = fw::TrueTypeFont::open(GalleryArt::boldFont(), 40);
    if (font == nullptr) return false;
    const std::string characters = "0123456789+-.,:!? ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const int cell = 56, perRow = 16;
    // Rounds up so that a part-filled row still gets its space: 44 characters need 3 rows, a page
    // of 896 x 168.
    const int rows = static_cast<int>((characters.size() + perRow - 1) / perRow);
    Image page(cell * perRow, cell * rows);
    std::ostringstream fnt;
    const int lineHeight = static_cast<int>(font->lineHeight()) + 4;
    fnt << "info face=\"Gallery\" size=40 bold=1\ncommon lineHeight=" << lineHeight
        << " base=" << lineHeight - 10 << " scaleW=" << page.width() << " scaleH=" << page.height()
        << " pages=1\npage id=0 file=\"gallery_font.png\"\nchars count=" << characters.size()
        << "\n";
    for (size_t i = 0; i < characters.size(); ++i) {
        const std::string text(1, characters[i]);
        const Image glyph = font->renderLine(text, kSand, 2, kNavy);
        // Index 18, the letter A, goes to column 2 of row 1, at (112, 56). A glyph must fit its
        // 56-pixel cell, or it would run into its neighbours.
        const int x = static_cast<int>(i % perRow) * cell, y = static_cast<int>(i / perRow) * cell;
        page.blendFrom(glyph, x, y);
        // The advance is three pixels less than the picture's width, so neighbouring glyphs
        // overlap slightly: width 30 advances 27. The minimum of 12 keeps narrow ones apart.
        fnt << "char id=" << static_cast<int>(characters[i]) << " x=" << x << " y=" << y
            << " width=" << glyph.width() << " height=" << glyph.height()
            << " xoffset=0 yoffset=0 xadvance=" << std::max(12, glyph.width() - 3) << " page=0\n";
    }
    std::ofstream(folder + "/gallery_font.fnt") << fnt.str();
    return page.savePng(folder + "/gallery_font.png");
}

// Foam bubbles rising from the sand and fading, for four seconds.
bool writeParticles(const std::string& folder) {
    Image bubble(32, 32);
    paint(
        bubble, [](float x, float y) { return std::hypot(x - 16, y - 16) - 14; },
        [](float x, float y) {
            // Fades from solid white at a highlight up and left to foam with alpha 120 at 18
            // pixels and beyond; mix() blends the alpha as well.
            return mix(Color4B{255, 255, 255, 255}, Color4B{0xfd, 0xfc, 0xdc, 120},
                       std::hypot(x - 11, y - 11) / 18);
        });
    if (!bubble.savePng(folder + "/gallery_bubble.png")) return false;
    std::ofstream(folder + "/gallery_bubbles.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>60</integer><key>duration</key><real>4</real>
<key>emitterType</key><integer>0</integer>
<key>particleLifespan</key><real>1.6</real><key>particleLifespanVariance</key><real>0.4</real>
<key>angle</key><real>90</real><key>angleVariance</key><real>25</real>
<key>speed</key><real>70</real><key>speedVariance</key><real>20</real>
<key>gravityx</key><real>0</real><key>gravityy</key><real>30</real>
<key>startParticleSize</key><real>26</real><key>startParticleSizeVariance</key><real>8</real>
<key>finishParticleSize</key><real>8</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real><key>startColorBlue</key><real>1</real><key>startColorAlpha</key><real>1</real>
<key>finishColorRed</key><real>0.99</real><key>finishColorGreen</key><real>0.99</real><key>finishColorBlue</key><real>0.86</real><key>finishColorAlpha</key><real>0.1</real>
<key>sourcePositionVariancex</key><real>40</real><key>sourcePositionVariancey</key><real>4</real>
<key>textureFileName</key><string>gallery_bubble.png</string>
</dict></plist>
)";
    return true;
}

}  // namespace

const char* GalleryArt::regularFont() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

const char* GalleryArt::boldFont() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

bool GalleryArt::writeTo(const std::string& folder) {
    // Every picture in this table is drawn before the first is saved. The pressed button is the
    // normal one with its gradient turned upside down.
    const std::pair<const char*, Image> pictures[] = {
        {"gallery_ball_blue.png", ball(Color4B{0x2e, 0x6f, 0xd8, 255})},
        {"gallery_button.png", button(kCoral, Color4B{0xc9, 0x4f, 0x33, 255}, 200, 64)},
        {"gallery_button_pressed.png", button(Color4B{0xc9, 0x4f, 0x33, 255}, kCoral, 200, 64)},
        {"gallery_button_teal.png", button(kTeal, kNavy, 200, 64)},
        {"gallery_stripes.png", stripes(200, 120)},
        {"gallery_shell.png", shell(110)},
        {"gallery_bar.png", button(kSand, Color4B{0xe0, 0xb0, 0x50, 255}, 220, 30)},
        {"gallery_bar_back.png", button(kNavy, kNavy, 220, 30)},
    };
    for (const auto& [name, image] : pictures) {
        if (!image.savePng(folder + "/" + name)) return false;
    }
    // Each step runs only if the one before succeeded. Files already written stay in the folder
    // after a failure.
    return writeSheet(folder) && writeBitmapFont(folder) && writeParticles(folder);
}

}  // namespace tidewick
