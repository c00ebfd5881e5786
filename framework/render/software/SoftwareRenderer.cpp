// The offscreen backend.
#include "framework/render/software/SoftwareRenderer.h"

#include <SDL.h>

#include "framework/base/Log.h"
#include "framework/render/Image.h"

namespace fw {

// Draws frames into a surface in memory by giving SDL's software renderer to the base class, which
// does all the drawing. The surface stays with this class, so it must outlive the renderer, and
// capture reads it directly once endFrame has flushed the queued commands.
std::unique_ptr<Renderer> SoftwareRenderer::create(const RendererOptions& options) {
    if (options.pixelWidth <= 0 || options.pixelHeight <= 0) return nullptr;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, options.pixelWidth, options.pixelHeight,
                                                        32, SDL_PIXELFORMAT_ARGB8888);
    if (frame == nullptr) {
        Log::warning("render", std::string("SDL_CreateRGBSurface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    if (renderer == nullptr) {
        Log::warning("render", std::string("SDL_CreateSoftwareRenderer: ") + SDL_GetError());
        // No object owns the surface yet, so it is freed by hand.
        SDL_FreeSurface(frame);
        return nullptr;
    }
    return std::make_unique<SoftwareRenderer>(renderer, frame);
}

SoftwareRenderer::SoftwareRenderer(SDL_Renderer* renderer, SDL_Surface* frame)
    : SdlRenderer(renderer), _frame(frame) {}

SoftwareRenderer::~SoftwareRenderer() {
    // The base class frees the renderer first; the frame it drew into goes after.
    destroyAllNow();
    SDL_FreeSurface(_frame);
}

bool SoftwareRenderer::capture(Image& out) {
    Image image(_frame->w, _frame->h);
    // The surface's own pitch is passed because its rows may be padded. On failure out keeps its
    // old image.
    if (SDL_ConvertPixels(_frame->w, _frame->h, _frame->format->format, _frame->pixels,
                          _frame->pitch, SDL_PIXELFORMAT_RGBA32, image.data(),
                          _frame->w * 4) != 0) {
        return false;
    }
    out = std::move(image);
    return true;
}

}  // namespace fw
