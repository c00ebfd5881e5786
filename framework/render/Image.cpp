// A picture in memory.
#include "framework/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "framework/base/Log.h"

namespace fw {
namespace {

// Copies a decoded surface into straight RGBA bytes.
bool fromSurface(SDL_Surface* surface, int& width, int& height, std::vector<uint8_t>& pixels) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return false;
    width = rgba->w;
    height = rgba->h;
    pixels.resize(static_cast<size_t>(width) * height * 4);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < height; ++y) {
        std::memcpy(&pixels[static_cast<size_t>(y) * width * 4], source + y * rgba->pitch,
                    static_cast<size_t>(width) * 4);
    }
    SDL_FreeSurface(rgba);
    return true;
}

// Shots are written far more often than read back, and every level keeps the same pixels: the
// fastest compression and one cheap row filter.
bool writePng(std::FILE* file, int width, int height, const uint8_t* pixels) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, pixels + static_cast<size_t>(y) * width * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

Image::Image(int width, int height, Color4B fill) : _width(width), _height(height) {
    _pixels.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < _pixels.size(); i += 4) {
        _pixels[i] = fill.r;
        _pixels[i + 1] = fill.g;
        _pixels[i + 2] = fill.b;
        _pixels[i + 3] = fill.a;
    }
}

bool Image::loadFile(const std::string& fullPath) {
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (surface == nullptr) {
        Log::warning("image", "cannot read picture \"" + fullPath + "\": " + IMG_GetError());
        return false;
    }
    const bool ok = fromSurface(surface, _width, _height, _pixels);
    SDL_FreeSurface(surface);
    return ok;
}

bool Image::savePng(const std::string& path) const {
    if (empty()) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file != nullptr && writePng(file, _width, _height, _pixels.data());
    if (file != nullptr) ok = std::fclose(file) == 0 && ok;
    if (!ok) Log::warning("image", "cannot write \"" + path + "\"");
    return ok;
}

Color4B Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    const uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4B color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

void Image::blendFrom(const Image& source, int x, int y) {
    for (int sy = 0; sy < source._height; ++sy) {
        for (int sx = 0; sx < source._width; ++sx) {
            const Color4B s = source.pixel(sx, sy);
            if (s.a == 0) continue;
            const Color4B d = pixel(x + sx, y + sy);
            const int outA = s.a + d.a * (255 - s.a) / 255;
            auto mix = [&](int sc, int dc) {
                return static_cast<uint8_t>((sc * s.a + dc * d.a * (255 - s.a) / 255) / outA);
            };
            setPixel(x + sx, y + sy,
                     {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), static_cast<uint8_t>(outA)});
        }
    }
}

}  // namespace fw
