// The fixture of the drawing tests.
#include "RenderTest.h"
#include "support/FrameCapture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>

#include "framework/base/Director.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"

namespace fwtest {

// Order matters: the base fixture first, then the software renderer as the current one, then the
// scene renderer. A derived fixture calls this before it runs a scene of its own.
void RenderTest::SetUp() {
    FrameworkTest::SetUp();
    fw::RendererOptions options;
    fw::Renderer::install(fw::Renderer::create("software", options));
    fw::SceneRenderer::install();
}

std::string RenderTest::writePicture(const std::string& name, int width, int height,
                                     fw::Color4B color) {
    return writeImage(name, fw::Image(width, height, color));
}

// Answers the bare name, not the path it saved to, since the tests hand that name to sprites and
// preloads and look textures up by it.
std::string RenderTest::writeImage(const std::string& name, const fw::Image& image) {
    image.savePng(dataDirectory().path() + "/" + name);
    return name;
}

bool RenderTest::writeOtherFormat(OtherFormat format, const std::string& name, int width,
                                  int height, fw::Color4B color) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    const std::string path = dataDirectory().file(name);
    // Both savers answer 0 on success. JPEG is lossy and drops alpha, so its colours may come back
    // slightly off.
    const int written = format == OtherFormat::Jpeg ? IMG_SaveJPG(surface, path.c_str(), 90)
                                                    : SDL_SaveBMP(surface, path.c_str());
    SDL_FreeSurface(surface);
    return written == 0;
}

void RenderTest::writeText(const std::string& name, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the text can be loaded
    // straight after.
    std::ofstream(dataDirectory().path() + "/" + name) << text;
}

fw::Color4B RenderTest::pixelAt(const fw::Image& frame, float x, float y) {
    // Image rows run downwards: in a frame 750 rows high, y 0 is row 749 and y 100 is row 649.
    return frame.pixel(static_cast<int>(x), frame.height() - 1 - static_cast<int>(y));
}

bool RenderTest::near(fw::Color4B a, fw::Color4B b, int tolerance) {
    // Each channel is judged alone, alpha too: with a tolerance of 8, 247 matches 255 but 246 does
    // not.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

}  // namespace fwtest
