// Bitmap fonts by file name, read once and shared by every label that uses them.
#pragma once

#include <string>
#include <unordered_map>

#include "framework/base/RefPtr.h"
#include "framework/resources/BitmapFont.h"

namespace fw {

class BitmapFontCache {
public:
    static BitmapFontCache* getInstance();
    static void destroyInstance();

    // nullptr (warned once per attempt) when the font or its page is missing.
    BitmapFont* getFont(const std::string& fntFile);
    void removeFont(const std::string& fntFile) { _fonts.erase(fntFile); }
    void removeAllFonts() { _fonts.clear(); }

private:
    BitmapFontCache() = default;
    std::unordered_map<std::string, RefPtr<BitmapFont>> _fonts;
};

}  // namespace fw
