// What the fuzz targets share: a quiet log, a scratch folder as the resource root and data
// folder, the null renderer, a small picture for sheets and fonts to point at, and drawing a
// node once so what a reader built is also laid out and drawn.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "framework/base/AutoreleasePool.h"
#include "framework/base/Geometry.h"
#include "framework/base/Log.h"
#include "framework/platform/DataDirectory.h"
#include "framework/render/DrawContext.h"
#include "framework/render/Image.h"
#include "framework/render/Renderer.h"
#include "framework/resources/FileUtils.h"
#include "framework/scene/Node.h"

namespace fuzz {

inline void require(bool condition) {
    if (!condition) __builtin_trap();
}

inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A folder of the process's own (in memory when /dev/shm exists), made once.
inline const std::string& scratch() {
    static const std::string folder = [] {
        std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/tidewick-fuzz-XXXXXX"
                                                            : "/tmp/tidewick-fuzz-XXXXXX";
        require(mkdtemp(pattern.data()) != nullptr);
        return pattern;
    }();
    return folder;
}

inline void writeFile(const std::string& name, const std::string& content) {
    std::ofstream(scratch() + "/" + name, std::ios::binary | std::ios::trunc) << content;
}

// Silences the log, points the resource root and the data folder at the scratch folder,
// installs the null renderer and writes "page.png" (64 x 32) for sheets and fonts.
inline void setUp() {
    fw::Log::setSink([](fw::LogLevel, std::string_view, std::string_view) {});
    fw::DataDirectory::set(scratch());
    fw::FileUtils::getInstance()->setDefaultResourceRoot(scratch() + "/");
    fw::Renderer::install(fw::Renderer::create("null", fw::RendererOptions{}));
    require(fw::Image(64, 32, fw::Color4B(255, 255, 255, 255)).savePng(scratch() + "/page.png"));
}

inline void draw(fw::Node* node) {
    if (node == nullptr) return;
    fw::DrawContext context(fw::Renderer::current());
    node->visit(context, fw::AffineTransform());
}

inline void endFrame() {
    fw::AutoreleasePool::getInstance().clear();
}

}  // namespace fuzz
