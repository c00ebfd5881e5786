// A TrueType font at one pixel size, opened with SDL2_ttf: it measures lines of UTF-8 text and
// renders them into pictures, with an outline of a given width and colour. Fonts stay open,
// shared by every label of the same file and size, until closeAll().
#pragma once

#include <string>

#include "framework/base/Color.h"
#include "framework/render/Image.h"

namespace fw {

class TrueTypeFont {
public:
    // nullptr (warned) when the file is missing or not a font.
    static TrueTypeFont* open(const std::string& fullPath, int pixelSize);
    static void closeAll();
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    // The distance between the base lines of two lines of text.
    float lineHeight() const;
    float measure(const std::string& line) const;
    // The line in `color`, `outlineWidth` pixels of `outlineColor` around it; the picture is
    // measure + 2 x outline wide and lineHeight + 2 x outline tall (empty for an empty line).
    Image renderLine(const std::string& line, Color4B color, int outlineWidth,
                     Color4B outlineColor) const;

private:
    explicit TrueTypeFont(void* font) : _font(font) {}
    void* _font;  // TTF_Font
};

}  // namespace fw
