// The one interface every drawing goes through: textures by handle, batches of coloured or
// textured triangles in design coordinates (origin lower left, y up), clip rectangles, offscreen
// targets and frame capture. Backends (window, software, null) are chosen by name at run time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Color.h"
#include "framework/base/Geometry.h"

namespace fw {

class Image;

// 0 is "no texture": triangles drawn with it are filled with their vertex colours.
using TextureHandle = uint32_t;
inline constexpr TextureHandle kNoTexture = 0;

struct Vertex {
    Vec2 position;  // design points
    Vec2 uv;        // 0..1 across the texture, v = 0 at the picture's top row
    Color4B color;  // multiplies the texel (straight alpha)
};

// What a backend needs to start: the design size it maps to its pixels, the pixel size of an
// offscreen frame, and for the window backend the host's native window.
struct RendererOptions {
    Size designSize{1334, 750};
    int pixelWidth = 1334;
    int pixelHeight = 750;
    void* nativeWindow = nullptr;
    bool vsync = true;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // "sdl" (window), "software" (offscreen, capturable) or "null"; nullptr for an unknown name
    // or a backend that cannot start (logged).
    static std::unique_ptr<Renderer> create(const std::string& name,
                                            const RendererOptions& options);
    // The renderer textures are made on and scenes are drawn with. Installing replaces (and
    // frees) the previous one; with none installed, a null renderer is made on first use.
    static Renderer& current();
    static void install(std::unique_ptr<Renderer> renderer);
    static bool hasCurrent();
    static void uninstall();

    virtual const char* name() const = 0;

    // The image's pixels in the order every backend's textures take them (32-bit ARGB words,
    // rows top down); safe on any thread.
    static std::vector<uint8_t> texturePixelsOf(const Image& image);
    // From pixels as texturePixelsOf makes them, or with no pixels yet when `pixels` is nullptr
    // (they come by updateTextureRows). Answers kNoTexture when the backend refuses.
    virtual TextureHandle createTexture(int width, int height, const uint8_t* pixels) = 0;
    // Replaces rows [firstRow, firstRow + rowCount) of a texture with `rows` (whole rows as
    // texturePixelsOf makes them), so that a large picture can be sent over several frames.
    virtual void updateTextureRows(TextureHandle texture, int firstRow, int rowCount,
                                   const uint8_t* rows) = 0;
    // A texture that can be drawn into (see beginTarget), cleared to transparent.
    virtual TextureHandle createTarget(int width, int height) = 0;
    virtual void destroyTexture(TextureHandle texture) = 0;
    virtual size_t liveTextureCount() const = 0;

    // Frame: clear, batches, present.
    virtual void beginFrame(Color4B clearColor) = 0;
    virtual void drawTriangles(TextureHandle texture, const std::vector<Vertex>& vertices) = 0;
    // Drawing is cut to the rectangle (design points); nullptr draws everywhere.
    virtual void setClipRect(const Rect* rect) = 0;
    virtual void endFrame() = 0;

    // Redirects drawing into a target texture whose pixels cover `designArea`, until endTarget.
    // The target starts as the frame's clear colour, opaque: it is a picture of the screen
    // there (SDL's software blitters cannot build up alpha in a target).
    virtual void beginTarget(TextureHandle target, const Rect& designArea) = 0;
    virtual void endTarget() = 0;

    // The screen lost what it showed (a window uncovered or resized): the next frame is drawn
    // in full.
    virtual void invalidate() { _frameStamp = 0; }
    // What the last frame drawn showed, as its drawer stamped it; 0 for nothing yet or lost.
    unsigned long frameStamp() const { return _frameStamp; }
    void setFrameStamp(unsigned long stamp) { _frameStamp = stamp; }

    // The last finished frame (the window backend: what was drawn before present); false when
    // this backend keeps no pixels.
    virtual bool capture(Image& out) = 0;

    const Size& getDesignSize() const { return _designSize; }
    void setDesignSize(const Size& size) { _designSize = size; }
    unsigned long drawCallCount() const { return _drawCalls; }

protected:
    void countDrawCall() { ++_drawCalls; }

private:
    Size _designSize{1334, 750};
    unsigned long _drawCalls = 0;
    unsigned long _frameStamp = 0;
};

}  // namespace fw
