// A picture uploaded to the renderer.
#include "framework/resources/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/render/Image.h"
#include "framework/resources/PreparedPicture.h"

namespace fw {

// Keeps one renderer texture with its size and alpha plane. The handle comes from one of three
// sources: a whole picture, rows sent in bands, or a drawable target. Each init overwrites the
// handle, so an object takes one init only. The size is set only once the renderer has given a
// handle, and the destructor returns that handle only while a renderer is current.
Texture2D::~Texture2D() {
    if (_handle != kNoTexture && Renderer::hasCurrent()) {
        Renderer::current().destroyTexture(_handle);
    }
}

bool Texture2D::initWithImage(const Image& image) {
    return initWithPicture(PreparedPicture::of(image));
}

bool Texture2D::initWithPicture(PreparedPicture&& picture) {
    if (picture.empty()) return false;
    _handle =
        Renderer::current().createTexture(picture.width, picture.height, picture.pixels.data());
    if (_handle == kNoTexture) return false;
    _width = picture.width;
    _height = picture.height;
    _alpha = std::move(picture.alpha);
    return true;
}

bool Texture2D::initForRows(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return false;
    _handle = Renderer::current().createTexture(pixelWidth, pixelHeight, nullptr);
    if (_handle == kNoTexture) return false;
    _width = pixelWidth;
    _height = pixelHeight;
    return true;
}

bool Texture2D::uploadRows(PreparedPicture& picture, int firstRow, int rowCount) {
    const size_t rowBytes = static_cast<size_t>(_width) * 4;
    Renderer::current().updateTextureRows(_handle, firstRow, rowCount,
                                          picture.pixels.data() + firstRow * rowBytes);
    // Only the band that reaches the bottom row counts as the last, so bands go from the top down:
    // at height 100, rows 64 to 95 answer false and rows 96 to 99 answer true.
    if (firstRow + rowCount < _height) return false;
    _alpha = std::move(picture.alpha);
    return true;
}

bool Texture2D::initAsTarget(int pixelWidth, int pixelHeight) {
    _handle = Renderer::current().createTarget(pixelWidth, pixelHeight);
    if (_handle == kNoTexture) return false;
    _width = pixelWidth;
    _height = pixelHeight;
    return true;
}

// Without an alpha plane, as in a target or a banded texture not yet whole, every pixel reads as 0
// and solidBounds finds nothing solid.
uint8_t Texture2D::alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height || _alpha.empty()) return 0;
    return _alpha[static_cast<size_t>(y) * _width + x];
}

Rect Texture2D::solidBounds(const Rect& pixelRect, float threshold) const {
    const int x0 = std::max(0, static_cast<int>(std::floor(pixelRect.getMinX())));
    const int y0 = std::max(0, static_cast<int>(std::floor(pixelRect.getMinY())));
    const int x1 = std::min(_width, static_cast<int>(std::ceil(pixelRect.getMaxX())));
    const int y1 = std::min(_height, static_cast<int>(std::ceil(pixelRect.getMaxY())));
    // A threshold of 0.5 gives 127, so alpha 128 is the first to count; at 1 the limit is 255 and
    // no pixel passes.
    const int limit = static_cast<int>(std::clamp(threshold, 0.0f, 1.0f) * 255);
    int minX = x1, minY = y1, maxX = x0 - 1, maxY = y0 - 1;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (alphaAt(x, y) <= limit) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < minX) return Rect();
    // Both ends are inclusive, hence the + 1: solid columns 3 to 7 are 5 wide.
    return Rect(minX, minY, maxX - minX + 1, maxY - minY + 1);
}

}  // namespace fw
