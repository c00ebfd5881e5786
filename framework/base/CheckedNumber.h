// Numbers that never overflow: conversions of outside input (layouts, fonts, property lists) into
// the integer or float kept in memory, and 32-bit sums and products that stop at the range's ends.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace fw {

// The value converted (an integer target drops the fraction), or nullopt when it does not fit.
template <class Target>
std::optional<Target> checkedNumber(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    using Limits = std::numeric_limits<Target>;
    // The lowest value is exact in a double; the bound above is checked as "below max + 1", so a
    // 64-bit maximum that a double rounds up is refused rather than converted out of range.
    const double below = static_cast<double>(Limits::lowest());
    const double above = Limits::is_integer ? static_cast<double>(Limits::max() / 2 + 1) * 2.0
                                            : static_cast<double>(Limits::max());
    if (Limits::is_integer ? (value <= below - 1.0 || value >= above)
                           : (value < below || value > above)) {
        return std::nullopt;
    }
    return static_cast<Target>(value);
}

inline int saturate(int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(value > Limits::max()   ? Limits::max()
                            : value < Limits::min() ? Limits::min()
                                                    : value);
}

inline int saturatingAdd(int value, int n) {
    return saturate(static_cast<int64_t>(value) + n);
}

inline int saturatingMultiply(int value, int factor) {
    return saturate(static_cast<int64_t>(value) * factor);
}

}  // namespace fw
