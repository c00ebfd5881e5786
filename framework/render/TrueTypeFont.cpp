// A TrueType font at one pixel size, opened with SDL2_ttf.
#include "framework/render/TrueTypeFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <map>
#include <memory>

#include "framework/base/Log.h"

namespace fw {
namespace {

using FontKey = std::pair<std::string, int>;

std::map<FontKey, std::unique_ptr<TrueTypeFont>>& openFonts() {
    static std::map<FontKey, std::unique_ptr<TrueTypeFont>> fonts;
    return fonts;
}

TTF_Font* ttf(void* font) {
    return static_cast<TTF_Font*>(font);
}

Image imageOf(SDL_Surface* surface) {
    Image image;
    if (surface == nullptr) return image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) return image;
    Image packed(rgba->w, rgba->h);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(packed.data() + static_cast<size_t>(y) * rgba->w * 4, source + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return packed;
}

}  // namespace

TrueTypeFont* TrueTypeFont::open(const std::string& fullPath, int pixelSize) {
    const FontKey key{fullPath, pixelSize};
    auto& fonts = openFonts();
    if (const auto found = fonts.find(key); found != fonts.end()) return found->second.get();
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::warning("font", std::string("TTF_Init: ") + TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = fullPath.empty() ? nullptr : TTF_OpenFont(fullPath.c_str(), pixelSize);
    if (font == nullptr) {
        Log::warning("font", "cannot open font \"" + fullPath + "\"");
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    auto* opened = new TrueTypeFont(font);
    fonts[key].reset(opened);
    return opened;
}

void TrueTypeFont::closeAll() {
    openFonts().clear();
    while (TTF_WasInit() > 0)
        TTF_Quit();
}

TrueTypeFont::~TrueTypeFont() {
    TTF_CloseFont(ttf(_font));
}

float TrueTypeFont::lineHeight() const {
    return static_cast<float>(TTF_FontLineSkip(ttf(_font)));
}

float TrueTypeFont::measure(const std::string& line) const {
    int width = 0, height = 0;
    if (line.empty() || TTF_SizeUTF8(ttf(_font), line.c_str(), &width, &height) != 0) return 0;
    return static_cast<float>(width);
}

Image TrueTypeFont::renderLine(const std::string& line, Color4B color, int outlineWidth,
                               Color4B outlineColor) const {
    if (line.empty()) return Image();
    TTF_Font* font = ttf(_font);
    Image text =
        imageOf(TTF_RenderUTF8_Blended(font, line.c_str(), {color.r, color.g, color.b, color.a}));
    if (outlineWidth <= 0 || text.empty()) return text;
    TTF_SetFontOutline(font, outlineWidth);
    Image outlined = imageOf(TTF_RenderUTF8_Blended(
        font, line.c_str(), {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a}));
    TTF_SetFontOutline(font, 0);
    if (outlined.empty()) return text;
    outlined.blendFrom(text, outlineWidth, outlineWidth);
    return outlined;
}

}  // namespace fw
