// The seed of a scripted run.
#include "desktop/RunSeed.h"

namespace tidewick::host {

int64_t RunSeed::clockOffsetMicros(uint64_t seed) {
    // A multiplicative mix, so that neighbouring seeds land far apart within the second.
    constexpr uint64_t kMix = 0x9E3779B97F4A7C15ULL;
    return static_cast<int64_t>((seed * kMix) % 1000000);
}

}  // namespace tidewick::host
