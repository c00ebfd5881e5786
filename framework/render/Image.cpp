// A picture in memory.
#include "framework/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "framework/base/Log.h"

namespace fw {
namespace {

// The game's own pictures are PNG, a player's photo PNG or JPEG: a file is decoded as the one of
// the two its first bytes say it is, and anything else is refused, rather than handed to
// whichever decoder its contents ask for (SVG, TGA, XCF, ...) from a file that only has a
// picture's name.
SDL_Surface* decodePicture(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) return nullptr;
    const char* type = IMG_isPNG(file) ? "PNG" : (IMG_isJPG(file) ? "JPG" : nullptr);
    if (type == nullptr) {
        SDL_RWclose(file);
        SDL_SetError("not a PNG or JPEG picture");
        return nullptr;
    }
    return IMG_LoadTyped_RW(file, 1, type);
}

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

// A palette or a colour key becomes alpha only through a surface conversion; any other format
// converts straight into the pixels, so a decode holds the decoded surface and the pixels and
// never a third copy.
SDL_Surface* withPlainPixels(SDL_Surface* surface) {
    if (!SDL_ISPIXELFORMAT_INDEXED(surface->format->format) && !SDL_HasColorKey(surface))
        return surface;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0);
    SDL_FreeSurface(surface);
    return rgba;
}

// Converts a decoded surface into straight RGBA bytes.
bool fromSurface(SDL_Surface* surface, int& width, int& height, std::vector<uint8_t>& pixels) {
    width = surface->w;
    height = surface->h;
    pixels.resize(static_cast<size_t>(width) * height * 4);
    return SDL_ConvertPixels(width, height, surface->format->format, surface->pixels,
                             surface->pitch, kPixelFormat, pixels.data(), width * 4) == 0;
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
    SDL_Surface* surface = decodePicture(fullPath);
    if (surface == nullptr) {
        Log::warning("image", "cannot read picture \"" + fullPath + "\": " + IMG_GetError());
        return false;
    }
    surface = withPlainPixels(surface);
    const bool ok = surface != nullptr && fromSurface(surface, _width, _height, _pixels);
    SDL_FreeSurface(surface);
    if (!ok) *this = Image();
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
