// The one source of the current time: microseconds since 1970, from the wall clock or from a
// virtual clock that moves only when the frame loop or a test moves it (reproducible runs).
#pragma once

#include <cstdint>

namespace fw {

class Clock {
public:
    static int64_t nowMicros();
    // Whole seconds since 1970, derived from nowMicros().
    static int64_t nowSeconds();

    // Switches to a virtual clock that stands at `startMicros` until advanced.
    static void useVirtual(int64_t startMicros);
    static void useWall();
    static bool isVirtual();
    // Moves the virtual clock forward; does nothing on the wall clock.
    static void advanceMicros(int64_t micros);
};

}  // namespace fw
