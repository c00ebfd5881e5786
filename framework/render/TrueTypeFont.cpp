// A TrueType font at one pixel size, opened with SDL2_ttf.
#include "framework/render/TrueTypeFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <map>
#include <memory>

#include "framework/base/Log.h"
#include "framework/resources/BoundedFile.h"
#include "framework/resources/MappedFile.h"

namespace fw {
namespace {

using FontKey = std::pair<std::string, int>;

// Owns every open font. The map holds pointers, so a font handed out by open stays at its address
// while others are added.
std::map<FontKey, std::unique_ptr<TrueTypeFont>>& openFonts() {
    static std::map<FontKey, std::unique_ptr<TrueTypeFont>> fonts;
    return fonts;
}

TTF_Font* ttf(void* font) {
    return static_cast<TTF_Font*>(font);
}

// Takes over the surface and frees it on every path, so callers can pass a render result straight
// in. A null surface, which is how SDL_ttf reports failure, becomes an empty image.
Image imageOf(SDL_Surface* surface) {
    Image image;
    if (surface == nullptr) return image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) return image;
    Image packed(rgba->w, rgba->h);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one at a time because a surface's pitch may be larger than its width in
        // bytes, while Image has no padding. A picture 3 pixels wide takes 12 bytes from each row,
        // whatever the pitch.
        std::memcpy(packed.data() + static_cast<size_t>(y) * rgba->w * 4, source + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return packed;
}

// A font's file is mapped into memory once: FreeType reads glyph outlines and tables as it needs
// them, and from a file each of those reads is a seek and a read call (most of a size's first
// drawing); from the mapping they are copies of the pages read. The mapping is shared by the
// sizes and outlines of one file.
// nullptr, with `error` saying why, when the file cannot be mapped.
std::shared_ptr<const MappedFile> fontFile(const std::string& path, std::string& error) {
    // Weak pointers let the mapping go once the last font reading it closes. The entry then fails
    // to lock and the next open maps the file again.
    static std::map<std::string, std::weak_ptr<const MappedFile>> files;
    if (auto held = files[path].lock()) return held;
    std::shared_ptr<const MappedFile> mapped =
        MappedFile::open(path, BoundedFile::kDataFileLimit, error);
    if (mapped != nullptr) files[path] = mapped;
    return mapped;
}

TTF_Font* openTtf(const MappedFile& file, int pixelSize) {
    // SDL reads this memory in place without a copy, so the mapping must outlive the font. The 1
    // passed below makes SDL_ttf close the source, with the font or at once if opening fails.
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    TTF_Font* font = source != nullptr ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
    if (font != nullptr) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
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
    // This wording stands for a file that could be mapped but that SDL_ttf did not accept.
    std::string error = "not a font";
    std::shared_ptr<const MappedFile> file = fontFile(fullPath, error);
    TTF_Font* font = file != nullptr ? openTtf(*file, pixelSize) : nullptr;
    if (font == nullptr) {
        Log::warning("font", "cannot open font \"" + fullPath + "\": " + error);
        return nullptr;
    }
    auto* opened = new TrueTypeFont(font, std::move(file), pixelSize);
    // The map takes ownership here. Failures return earlier and are not stored, so a later call
    // tries the file again.
    fonts[key].reset(opened);
    return opened;
}

void TrueTypeFont::closeAll() {
    // Fonts are closed before the library shuts down, since closing one needs it running. Every
    // pointer obtained from open is invalid after this.
    openFonts().clear();
    // TTF_Init calls are counted, so quitting repeats until the count reaches zero.
    while (TTF_WasInit() > 0)
        TTF_Quit();
}

// The body runs before the members are destroyed, so all fonts are closed while _file still keeps
// their bytes mapped.
TrueTypeFont::~TrueTypeFont() {
    for (const auto& [width, font] : _outlined) {
        if (font != nullptr) TTF_CloseFont(ttf(font));
    }
    TTF_CloseFont(ttf(_font));
}

void* TrueTypeFont::outlinedFont(int outlineWidth) const {
    const auto found = _outlined.find(outlineWidth);
    if (found != _outlined.end()) return found->second;
    TTF_Font* font = openTtf(*_file, _pixelSize);
    if (font != nullptr) TTF_SetFontOutline(font, outlineWidth);
    // A failed open is stored as nullptr too, so it is not tried again for each line rendered.
    _outlined[outlineWidth] = font;
    return font;
}

void TrueTypeFont::warm(int outlineWidth) const {
    // With no outline the second entry is nullptr and is skipped.
    for (void* font : {_font, outlineWidth > 0 ? outlinedFont(outlineWidth) : nullptr}) {
        if (font == nullptr) continue;
        if (SDL_Surface* first = TTF_RenderUTF8_Blended(ttf(font), "0", {255, 255, 255, 255}))
            SDL_FreeSurface(first);
    }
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
    // From here on, a failure of the outline falls back to the plain text, so the picture is then
    // smaller than the outlined size.
    if (outlineWidth <= 0 || text.empty()) return text;
    TTF_Font* outlineFont = ttf(outlinedFont(outlineWidth));
    if (outlineFont == nullptr) return text;
    Image outlined = imageOf(
        TTF_RenderUTF8_Blended(outlineFont, line.c_str(),
                               {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a}));
    if (outlined.empty()) return text;
    // The outline picture reaches outlineWidth further on each side, so the text is shifted by
    // that much to sit centred. With an outline of 2, a 40 x 20 text goes at (2, 2) of a 44 x 24
    // picture.
    outlined.blendFrom(text, outlineWidth, outlineWidth);
    return outlined;
}

}  // namespace fw
