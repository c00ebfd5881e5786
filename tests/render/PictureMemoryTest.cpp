// Pictures travel from file to texture without a spare full copy of their pixels: every stored
// layout still decodes to the same straight RGBA, and a preload holding few pictures at a time
// still makes all of them, or stops at once when it is let go.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "RenderTest.h"
#include "framework/resources/ResourcePreload.h"
#include "framework/resources/TextureCache.h"

namespace fwtest {
namespace {

constexpr fw::Color4B kRed{255, 0, 0, 255};
constexpr fw::Color4B kBlue{0, 0, 255, 255};
constexpr fw::Color4B kGone{0, 0, 0, 0};

class PictureMemoryTest : public RenderTest {
protected:
    // Writes a 2 x 1 PNG of `format`, its left pixel red and its right one blue, the way other
    // tools store pictures.
    std::string writeStored(const std::string& name, Uint32 format) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, format);
        if (SDL_ISPIXELFORMAT_INDEXED(format)) {
            const SDL_Color colours[] = {{255, 0, 0, 255}, {0, 0, 255, 255}};
            SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
        }
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
        const SDL_Rect right{1, 0, 1, 1};
        SDL_FillRect(surface, &right, SDL_MapRGB(surface->format, 0, 0, 255));
        const std::string path = dataDirectory().path() + "/" + name;
        EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
        return path;
    }
    std::string writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
        writeText(name, std::string(bytes.begin(), bytes.end()));
        return dataDirectory().path() + "/" + name;
    }
};

// The same 2 x 1 picture, red and blue, with a transparency chunk that makes blue the colour key:
// as a palette and as plain RGB.
const std::vector<uint8_t> kKeyedPalette = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x03, 0x00, 0x00, 0x00, 0xc3,
    0xfc, 0x8f, 0xb8, 0x00, 0x00, 0x00, 0x06, 0x50, 0x4c, 0x54, 0x45, 0xff, 0x00, 0x00, 0x00,
    0x00, 0xff, 0x6c, 0xa1, 0xfd, 0x8e, 0x00, 0x00, 0x00, 0x02, 0x74, 0x52, 0x4e, 0x53, 0xff,
    0x00, 0xe5, 0xb7, 0x30, 0x4a, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda,
    0x63, 0x60, 0x60, 0x04, 0x00, 0x00, 0x04, 0x00, 0x02, 0x2c, 0xde, 0x48, 0xad, 0x00, 0x00,
    0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
const std::vector<uint8_t> kKeyedRgb = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x7b,
    0x40, 0xe8, 0xdd, 0x00, 0x00, 0x00, 0x06, 0x74, 0x52, 0x4e, 0x53, 0x00, 0x00, 0x00, 0x00,
    0x00, 0xff, 0x43, 0xa4, 0xe8, 0x1c, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
    0xda, 0x63, 0xf8, 0xcf, 0x00, 0x04, 0xff, 0x01, 0x07, 0x00, 0x01, 0xff, 0x3d, 0x7d, 0x8c,
    0x49, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST_F(PictureMemoryTest, EveryStoredLayoutDecodesToStraightRgba) {
    const std::pair<std::string, fw::Color4B> cases[] = {
        {writeStored("rgba.png", SDL_PIXELFORMAT_RGBA32), kBlue},
        {writeStored("rgb.png", SDL_PIXELFORMAT_RGB24), kBlue},
        {writeStored("palette.png", SDL_PIXELFORMAT_INDEX8), kBlue},
        {writeBytes("keyed-palette.png", kKeyedPalette), kGone},
        {writeBytes("keyed-rgb.png", kKeyedRgb), kGone}};
    for (const auto& [path, right] : cases) {
        fw::Image image;
        ASSERT_TRUE(image.loadFile(path)) << path;
        ASSERT_EQ(image.width(), 2) << path;
        EXPECT_EQ(image.pixel(0, 0), kRed) << path;
        EXPECT_EQ(image.pixel(1, 0).a, right.a) << path;
        if (right.a != 0) {
            EXPECT_EQ(image.pixel(1, 0), right) << path;
        }
    }
}

TEST_F(PictureMemoryTest, APreloadOfManyPicturesMakesEveryOneOrStopsWhenLetGo) {
    std::vector<std::string> pictures;
    for (size_t i = 0; i < 3 * fw::ResourcePreload::kMaxHeld; ++i)
        pictures.push_back(writePicture("p" + std::to_string(i) + ".png", 64, 64, kRed));
    fw::RefPtr<fw::ResourcePreload> dropped = fw::ResourcePreload::create(pictures);
    dropped = nullptr;  // workers waiting for room must not keep the game waiting

    fw::RefPtr<fw::ResourcePreload> preload = fw::ResourcePreload::create(pictures);
    preload->finishNow();
    EXPECT_TRUE(preload->isDone());
    for (const std::string& picture : pictures)
        EXPECT_NE(fw::TextureCache::getInstance()->getTextureForKey(picture), nullptr) << picture;
}

}  // namespace
}  // namespace fwtest
