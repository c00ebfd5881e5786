// The offscreen backend: SDL2's software rasteriser drawing into a frame in memory, with no
// window. Headless runs, screenshots and pixel tests draw with it; any frame can be captured.
#pragma once

#include "framework/render/sdl/SdlRenderer.h"

struct SDL_Surface;

namespace fw {

class SoftwareRenderer : public SdlRenderer {
public:
    // A frame of options.pixelWidth x options.pixelHeight pixels.
    static std::unique_ptr<Renderer> create(const RendererOptions& options);
    SoftwareRenderer(SDL_Renderer* renderer, SDL_Surface* frame);
    ~SoftwareRenderer() override;

    const char* name() const override { return "software"; }
    bool capture(Image& out) override;

protected:
    bool presents() const override { return false; }

private:
    SDL_Surface* _frame;
};

}  // namespace fw
