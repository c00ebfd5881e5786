// A picture in memory: straight-alpha RGBA pixels, rows top down. Reads any format SDL2_image
// knows (PNG, JPEG, ...) and writes PNG; the unit textures, fonts and captures travel in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/base/Color.h"

namespace fw {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color4B fill = {0, 0, 0, 0});

    // Decodes the file at a full path; false (logged) when it is absent or unreadable.
    bool loadFile(const std::string& fullPath);
    bool savePng(const std::string& path) const;

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width == 0 || _height == 0; }
    const uint8_t* data() const { return _pixels.data(); }
    uint8_t* data() { return _pixels.data(); }
    Color4B pixel(int x, int y) const;
    void setPixel(int x, int y, Color4B color);
    // Copies `source` in at (x, y), blending it over what is there (straight alpha).
    void blendFrom(const Image& source, int x, int y);

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _pixels;
};

}  // namespace fw
