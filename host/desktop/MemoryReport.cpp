// The process's memory, as the kernel and the allocator count it.
#include "desktop/MemoryReport.h"

#include <malloc.h>

#include <fstream>
#include <string>

#include "framework/render/Renderer.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"

namespace tidewick::host {
namespace {

// A "Name:   1234 kB" line of /proc/self/status.
long statusKiB(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon belongs to the match, so a name that merely begins another one does not fit.
        // stol skips the padding and stops at the unit: "VmRSS:   1234 kB" gives 1234.
        if (line.starts_with(name + ":")) return std::stol(line.substr(name.size() + 1));
    }
    // A missing file or line reports 0 instead of failing the whole report.
    return 0;
}

}  // namespace

nlohmann::json MemoryReport::describe() {
    // The allocator counts bytes, and keeps blocks it mapped separately (hblkhd) apart from those
    // in its arenas (uordblks), so the heap figure needs the sum of both.
    const struct mallinfo2 heap = mallinfo2();
    return {{"peakResidentKiB", statusKiB("VmHWM")},
            {"residentKiB", statusKiB("VmRSS")},
            {"heapInUseKiB", static_cast<long>((heap.uordblks + heap.hblkhd) / 1024)},
            {"textures", fw::TextureCache::getInstance()->getTextureCount()},
            {"spriteFrames", fw::SpriteFrameCache::getInstance()->getSpriteFrameCount()},
            {"rendererTextures", fw::Renderer::current().liveTextureCount()}};
}

}  // namespace tidewick::host
