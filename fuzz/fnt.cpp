// Fuzzes the bitmap-font reader: an arbitrary .fnt over a real page picture, then a label laid
// out in it (every character of a sample text, kerning, line breaks) and drawn.
#include "FuzzSupport.h"
#include "framework/resources/BitmapFont.h"
#include "framework/resources/BitmapFontCache.h"
#include "framework/scene/Label.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeFile("fuzzed.fnt", fuzz::text(data, size));
    if (fw::BitmapFont* font = fw::BitmapFont::create("fuzzed.fnt")) {
        for (uint32_t codepoint : {0u, 32u, 48u, 65u, 0x10FFFFu})
            font->glyph(codepoint);
        font->kerning(65, 66);
    }
    fw::Label* label = fw::Label::createWithBMFont("fuzzed.fnt", "AB 0123\nxyz\xc3\xa9",
                                                   fw::TextHAlignment::CENTER, 120);
    fuzz::draw(label);
    fw::BitmapFontCache::getInstance()->removeFont("fuzzed.fnt");
    fuzz::endFrame();
    return 0;
}
