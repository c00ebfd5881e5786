// A decoded picture made ready to become a texture.
#include "framework/resources/PreparedPicture.h"

#include "framework/render/Image.h"
#include "framework/render/Renderer.h"

namespace fw {

// Takes the size, the renderer's pixel order and a separate alpha plane from one image. Alpha is
// the fourth byte of each pixel, so pixel 2 reads byte 11. An empty image gives an empty picture.
PreparedPicture PreparedPicture::of(const Image& image) {
    PreparedPicture picture;
    if (image.empty()) return picture;
    picture.width = image.width();
    picture.height = image.height();
    picture.pixels = Renderer::texturePixelsOf(image);
    picture.alpha.resize(static_cast<size_t>(image.width()) * image.height());
    const uint8_t* pixels = image.data();
    for (size_t i = 0; i < picture.alpha.size(); ++i)
        picture.alpha[i] = pixels[i * 4 + 3];
    return picture;
}

}  // namespace fw
