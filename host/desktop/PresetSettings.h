// Settings given on the command line (--set KEY=VALUE) and stored before the game starts, so a
// run can begin from any profile. A value is stored as what it reads as: an integer, a decimal
// number, true or false, or else text.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tidewick::host {

class PresetSettings {
public:
    enum class Kind { Integer, Decimal, Bool, Text };

    static Kind kindOf(const std::string& value);
    // Stores every pair in the settings store and flushes it; false when the flush failed.
    static bool apply(const std::vector<std::pair<std::string, std::string>>& settings);
};

}  // namespace tidewick::host
