// What the process holds in memory now: the peak and current resident size (from the kernel's
// account of the process) and the heap in use (from the allocator), in KiB; and the number of
// cached textures, sprite frames and the renderer's live textures.
#pragma once

#include <nlohmann/json.hpp>

namespace tidewick::host {

class MemoryReport {
public:
    // {"peakResidentKiB": ..., "residentKiB": ..., "heapInUseKiB": ...}
    static nlohmann::json describe();
};

}  // namespace tidewick::host
