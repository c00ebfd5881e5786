// A decoded picture made ready to become a texture: its pixels in the order textures take them
// and its alpha plane. Making it is safe on any thread, so pictures decoded ahead are prepared
// where they are decoded and the main thread only copies them into their textures.
#pragma once

#include <cstdint>
#include <vector>

namespace fw {

class Image;

struct PreparedPicture {
    static PreparedPicture of(const Image& image);
    bool empty() const { return width == 0 || height == 0; }

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // Renderer::texturePixelsOf
    std::vector<uint8_t> alpha;   // one byte a pixel, rows top down
};

}  // namespace fw
