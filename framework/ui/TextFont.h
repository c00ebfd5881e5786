// A TrueType font as a text node of a layout uses it: the file, the size and the outline width.
#pragma once

#include <string>

namespace fw::ui {

struct TextFont {
    std::string file;
    float size = 0;
    int outlineWidth = 0;

    bool operator==(const TextFont& other) const {
        return file == other.file && size == other.size && outlineWidth == other.outlineWidth;
    }
};

}  // namespace fw::ui
