// A picture uploaded to the renderer: its handle, its size in pixels, and its alpha plane, kept
// so that clipping stencils can find where a picture is solid. The handle is given back to the
// renderer when the last reference goes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/base/Geometry.h"
#include "framework/base/Ref.h"
#include "framework/render/Renderer.h"

namespace fw {

class Image;
struct PreparedPicture;

class Texture2D : public Ref {
public:
    Texture2D() = default;
    ~Texture2D() override;
    bool init() { return true; }

    // Uploads the image to the current renderer; false when it is empty or refused.
    bool initWithImage(const Image& image);
    // The same with a picture prepared already (on a worker thread), whose planes it takes.
    bool initWithPicture(PreparedPicture&& picture);
    // A texture of this size whose pixels come in bands by uploadRows, so that a large picture
    // is sent over several frames; it is whole once the last row is sent.
    bool initForRows(int pixelWidth, int pixelHeight);
    // Sends rows [firstRow, firstRow + rowCount) of the picture; with the last row the texture
    // takes the picture's alpha plane. Answers whether the texture is whole.
    bool uploadRows(PreparedPicture& picture, int firstRow, int rowCount);
    // A drawable target of the given size (see DrawContext::beginTarget).
    bool initAsTarget(int pixelWidth, int pixelHeight);

    TextureHandle getHandle() const { return _handle; }
    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    // Points equal pixels: the game's pictures are made for the design resolution.
    Size getContentSize() const { return Size(_width, _height); }
    const std::string& getPath() const { return _path; }
    void setPath(const std::string& path) { _path = path; }

    // The smallest rectangle (pixels, origin top left) inside `pixelRect` holding every pixel
    // whose alpha is above `threshold` (0..1); an empty rectangle when there is none.
    Rect solidBounds(const Rect& pixelRect, float threshold) const;
    uint8_t alphaAt(int x, int y) const;

private:
    TextureHandle _handle = kNoTexture;
    int _width = 0;
    int _height = 0;
    std::string _path;
    std::vector<uint8_t> _alpha;
};

}  // namespace fw
