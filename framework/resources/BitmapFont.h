// A bitmap font in the BMFont text format: the line height and base line, one page texture, and
// per character its place in the texture, its offset and advance, plus kerning pairs.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "framework/base/Geometry.h"
#include "framework/base/Ref.h"
#include "framework/base/RefPtr.h"
#include "framework/resources/Texture2D.h"

namespace fw {

class BitmapFont : public Ref {
public:
    struct Glyph {
        Rect rect;  // pixels in the page, origin top left
        float xOffset = 0, yOffset = 0, xAdvance = 0;
    };

    // Reads the .fnt file and its page picture (beside it); nullptr (warned) when either is
    // missing. Lines whose values are out of range (a glyph outside the picture or on another
    // page, absurd metrics) are left out with one warning for the font.
    static BitmapFont* create(const std::string& fntFile);
    bool init(const std::string& fntFile);

    float getLineHeight() const { return _lineHeight; }
    float getBase() const { return _base; }
    Texture2D* getTexture() const { return _texture.get(); }
    // nullptr for a character the font lacks.
    const Glyph* glyph(uint32_t codepoint) const;
    float kerning(uint32_t first, uint32_t second) const;

private:
    using Fields = std::unordered_map<std::string, std::string>;
    bool parseLine(const std::string& line, const std::string& folder);
    // Each answers false, keeping nothing, for a line whose values are out of range.
    bool readCommon(const Fields& fields);
    bool readGlyph(const Fields& fields);
    bool readKerning(const Fields& fields);

    float _lineHeight = 0;
    float _base = 0;
    RefPtr<Texture2D> _texture;
    std::unordered_map<uint32_t, Glyph> _glyphs;
    std::unordered_map<uint64_t, float> _kerning;
    int _refusedLines = 0;
};

}  // namespace fw
