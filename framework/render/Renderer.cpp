// The renderer interface: the backends by name, and the one renderer in use.
#include "framework/render/Renderer.h"

#include <functional>
#include <map>

#include "framework/base/Log.h"
#include "framework/render/null/NullRenderer.h"
#include "framework/render/sdl/SdlRenderer.h"
#include "framework/render/software/SoftwareRenderer.h"

namespace fw {
namespace {

using Factory = std::function<std::unique_ptr<Renderer>(const RendererOptions&)>;

// The table is built on the first call and only read afterwards, so a lookup does not depend on
// the order in which global objects of different files are set up.
const std::map<std::string, Factory>& factories() {
    static const std::map<std::string, Factory> table = {
        {"sdl", [](const RendererOptions& o) { return SdlRenderer::createForWindow(o); }},
        {"software", [](const RendererOptions& o) { return SoftwareRenderer::create(o); }},
        {"null", [](const RendererOptions& o) { return NullRenderer::create(o); }},
    };
    return table;
}

// Returned by reference, so that current, install, hasCurrent and uninstall all act on the same
// owner.
std::unique_ptr<Renderer>& installed() {
    static std::unique_ptr<Renderer> renderer;
    return renderer;
}

}  // namespace

std::vector<uint8_t> Renderer::texturePixelsOf(const Image& image) {
    return SdlRenderer::texturePixelsOf(image);
}

std::unique_ptr<Renderer> Renderer::create(const std::string& name,
                                           const RendererOptions& options) {
    const auto found = factories().find(name);
    if (found == factories().end()) {
        Log::warning("render", "unknown renderer \"" + name + "\"");
        return nullptr;
    }
    std::unique_ptr<Renderer> renderer = found->second(options);
    if (!renderer) Log::warning("render", "the \"" + name + "\" renderer could not start");
    // Set here rather than by each factory, and only on a renderer that started.
    if (renderer) renderer->setDesignSize(options.designSize);
    return renderer;
}

Renderer& Renderer::current() {
    // Also happens after uninstall, so a call to current makes hasCurrent answer true from then
    // on.
    if (!installed()) installed() = NullRenderer::create(RendererOptions{});
    return *installed();
}

void Renderer::install(std::unique_ptr<Renderer> renderer) {
    // The assignment destroys the renderer held before, so a reference taken from current earlier
    // must not be used after this. Passing nullptr leaves none installed.
    installed() = std::move(renderer);
}

bool Renderer::hasCurrent() {
    return installed() != nullptr;
}

void Renderer::uninstall() {
    installed().reset();
}

}  // namespace fw
