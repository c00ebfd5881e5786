// The session player's seeded choices.
#include "desktop/SessionChoices.h"

namespace tidewick::host {

// By hand rather than through a standard distribution, whose results differ between libraries.
int SessionChoices::between(int low, int high) {
    if (high <= low) return low;
    const uint64_t span = static_cast<uint64_t>(high - low) + 1;
    return low + static_cast<int>(_engine() % span);
}

int SessionChoices::oneOf(std::initializer_list<int> values) {
    const int index = between(0, static_cast<int>(values.size()) - 1);
    return *(values.begin() + index);
}

}  // namespace tidewick::host
