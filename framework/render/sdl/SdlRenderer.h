// The SDL2 backend: draws batches with SDL_RenderGeometry on an SDL_Renderer, hardware
// accelerated when the machine has a GPU and SDL's software rasteriser on the window's surface
// otherwise. The window flavour draws into the host's window, stretching the design area to it
// (exact fit): it keeps the frame on screen (in a texture of the window's size, or the window's
// surface), redraws only the parts where the next frame differs, and shows a frame only when
// something in it changed (from the surface, only the changed parts).
#pragma once

#include <SDL_rect.h>

#include <optional>
#include <vector>

#include "framework/render/Renderer.h"
#include "framework/render/sdl/FrameRecording.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace fw {

class SdlRenderer : public Renderer {
public:
    // Needs options.nativeWindow (an SDL_Window*); nullptr when SDL cannot draw into it.
    static std::unique_ptr<Renderer> createForWindow(const RendererOptions& options);
    // With `surfaceWindow`, `renderer` is SDL's software one on that window's surface, which
    // keeps the frame itself and shows only the parts of it that changed.
    explicit SdlRenderer(SDL_Renderer* renderer, SDL_Window* surfaceWindow = nullptr);
    ~SdlRenderer() override;

    const char* name() const override { return "sdl"; }
    // The image's pixels in the textures' format (see Renderer::texturePixelsOf).
    static std::vector<uint8_t> texturePixelsOf(const Image& image);
    TextureHandle createTexture(int width, int height, const uint8_t* pixels) override;
    void updateTextureRows(TextureHandle texture, int firstRow, int rowCount,
                           const uint8_t* rows) override;
    TextureHandle createTarget(int width, int height) override;
    void destroyTexture(TextureHandle texture) override;
    size_t liveTextureCount() const override;

    void beginFrame(Color4B clearColor) override;
    void drawTriangles(TextureHandle texture, const std::vector<Vertex>& vertices) override;
    void setClipRect(const Rect* rect) override;
    void endFrame() override;
    void beginTarget(TextureHandle target, const Rect& designArea) override;
    void endTarget() override;
    bool capture(Image& out) override;
    void invalidate() override {
        Renderer::invalidate();
        _anythingOnScreen = false;
    }
    // Frames shown so far (a frame like the one on screen is not shown again).
    unsigned long presentedFrames() const { return _presentedFrames; }
    // Offscreen: keep each frame's commands and rasterise them all at endFrame, so that
    // building a frame and rasterising it can be timed apart.
    void setRecordsFrames(bool records) { _recordsOffscreen = records; }
    // The design areas redrawn for the last frame shown.
    const std::vector<Rect>& lastRedrawnAreas() const { return _lastRedrawn; }

protected:
    // Whether endFrame shows the frame (a window: recorded, drawn when it changed) or keeps it
    // for capture (offscreen: drawn as it comes).
    virtual bool presents() const { return true; }
    bool records() const { return presents() || _recordsOffscreen; }
    // Frees every texture and the SDL renderer now (a subclass whose frame must outlive them).
    void destroyAllNow();

private:
    struct Mapping {
        Rect area;  // design area drawn
        float pixelWidth, pixelHeight;
    };

    TextureHandle store(SDL_Texture* texture);
    SDL_Texture* textureFor(TextureHandle handle) const;
    unsigned long serialOf(TextureHandle handle) const;
    Mapping outputMapping() const;
    void mapVertices(const Vertex* vertices, size_t count);
    SDL_Rect pixelRectOf(const Rect& designRect) const;

    // Where the frame is drawn: the kept frame for the window, the frame itself offscreen.
    SDL_Texture* frameSurface() const { return presents() ? _frameTexture : nullptr; }
    // Makes the kept frame the window's size; false when it had to be made afresh.
    bool keepFrameTexture();
    // What the public calls do at once offscreen, and on replay for the window.
    void clearFrame();
    void clearPart(const Rect& designArea);
    void executeDraw(TextureHandle texture, const Vertex* vertices, size_t count);
    void drawInside(const Rect& area, TextureHandle texture, const Vertex* vertices, size_t count);
    void executeClip(const Rect* rect);
    void executeBeginTarget(TextureHandle target, const Rect& designArea);
    void executeEndTarget();
    // Draws the frame, all of it or only inside `area` (nullopt: all).
    // The spare target when it has this size (it is then no longer spare), else nullptr.
    SDL_Texture* takeSpareTarget(int width, int height);
    void replay(const FrameRecording& frame, const std::optional<Rect>& area);
    // Shows the frame, whole or (nullopt) only where it changed.
    void showFrame(const std::optional<std::vector<Rect>>& areas);

    SDL_Renderer* _renderer;
    SDL_Window* _surfaceWindow;
    std::vector<SDL_Texture*> _textures;  // handle - 1 → texture (nullptr when free)
    std::vector<unsigned long> _serials;  // handle - 1 → which texture it holds
    std::vector<TextureHandle> _freeHandles;
    // The last render target let go, kept for the next target of its size: a screen-sized
    // target's pages are mapped and zeroed as it is made, milliseconds in the frame that makes
    // it, and every transition between screens draws through one.
    SDL_Texture* _spareTarget = nullptr;
    unsigned long _nextSerial = 1;
    Mapping _mapping{};
    Color4B _clearColor{0, 0, 0, 255};
    std::vector<Mapping> _targetStack;
    FrameRecording _recording;
    FrameRecording _onScreen;
    SDL_Texture* _frameTexture = nullptr;
    // While part of the frame is redrawn: every clip is cut to these pixels.
    std::optional<SDL_Rect> _limit;
    bool _anythingOnScreen = false;
    bool _recordsOffscreen = false;
    unsigned long _presentedFrames = 0;
    std::vector<Rect> _lastRedrawn;
    std::vector<float> _xy;
    std::vector<int> _colors;
    std::vector<float> _uv;
    std::vector<Vertex> _inside;
};

}  // namespace fw
