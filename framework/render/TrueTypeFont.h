// A TrueType font at one pixel size, opened with SDL2_ttf: it measures lines of UTF-8 text and
// renders them into pictures, with an outline of a given width and colour. A font file (at most
// the data-file limit) is mapped into memory and its fonts read from there. Fonts stay open,
// shared by every label of the same file and size, until closeAll(). Each outline width has a
// font of its own, so that no glyph cache is flushed by switching outlines between renders.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/base/Color.h"
#include "framework/render/Image.h"

namespace fw {

class MappedFile;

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
    // Draws a first glyph, whose drawing costs far more than the next ones (the size's tables and
    // hinting programs are set up then, and the outline's stroker), with the font and with its
    // outline of this width, opened now if need be.
    void warm(int outlineWidth) const;

private:
    TrueTypeFont(void* font, std::shared_ptr<const MappedFile> file, int pixelSize)
        : _font(font), _file(std::move(file)), _pixelSize(pixelSize) {}
    // The font drawing outlines of this width, opened on first use; nullptr when it cannot be.
    void* outlinedFont(int outlineWidth) const;

    void* _font;  // TTF_Font
    // The font file, which its TTF_Fonts read from until they close.
    std::shared_ptr<const MappedFile> _file;
    int _pixelSize;
    mutable std::map<int, void*> _outlined;  // TTF_Font by outline width
};

}  // namespace fw
