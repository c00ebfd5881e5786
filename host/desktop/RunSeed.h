// The seed of a scripted run: it moves the virtual clock's start within its first second, so
// that the game's deals and draws (reseeded from the clock's microseconds) differ from seed to
// seed, and it seeds the choices of the session player. Seed 0 starts on the whole second.
#pragma once

#include <cstdint>

namespace tidewick::host {

class RunSeed {
public:
    // The sub-second part of the clock's start, 0 to 999,999 microseconds; 0 for seed 0.
    static int64_t clockOffsetMicros(uint64_t seed);
};

}  // namespace tidewick::host
