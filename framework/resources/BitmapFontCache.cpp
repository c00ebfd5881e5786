// Bitmap fonts by file name.
#include "framework/resources/BitmapFontCache.h"

namespace fw {
namespace {

// Loads each font on its first request and keeps it under the exact file name given, so later
// requests skip the parsing. A failed load is not stored, and the next request for that name tries
// again.
BitmapFontCache* g_bitmapFontCache = nullptr;

}  // namespace

BitmapFontCache* BitmapFontCache::getInstance() {
    if (g_bitmapFontCache == nullptr) g_bitmapFontCache = new BitmapFontCache();
    return g_bitmapFontCache;
}

void BitmapFontCache::destroyInstance() {
    delete g_bitmapFontCache;
    g_bitmapFontCache = nullptr;
}

BitmapFont* BitmapFontCache::getFont(const std::string& fntFile) {
    const auto found = _fonts.find(fntFile);
    if (found != _fonts.end()) return found->second.get();
    BitmapFont* font = BitmapFont::create(fntFile);
    if (font != nullptr) _fonts[fntFile] = font;
    return font;
}

}  // namespace fw
