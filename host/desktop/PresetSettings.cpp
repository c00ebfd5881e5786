// Settings given on the command line and stored before the game starts.
#include "desktop/PresetSettings.h"

#include <charconv>
#include <climits>

#include "framework/platform/SettingsStore.h"

namespace tidewick::host {
namespace {

// Sorts each value by how its whole text parses, then writes it to the settings store with the
// setter of that type. A parse counts only when it uses the text to its last character, so "12" is
// an integer, "1.5" fails the integer test and reads as a decimal, and "12px" stays text.
template <class Number>
bool readsAs(const std::string& text, Number& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

PresetSettings::Kind PresetSettings::kindOf(const std::string& value) {
    int integer = 0;
    double decimal = 0;
    // The integer test must come first, since an integer also reads as a decimal. A number beyond
    // int, such as 3000000000, fails here and goes on to be a decimal.
    if (readsAs(value, integer)) return Kind::Integer;
    if (readsAs(value, decimal)) return Kind::Decimal;
    if (value == "true" || value == "false") return Kind::Bool;
    return Kind::Text;
}

bool PresetSettings::apply(const std::vector<std::pair<std::string, std::string>>& settings) {
    auto* store = fw::SettingsStore::getInstance();
    for (const auto& [key, value] : settings) {
        switch (kindOf(value)) {
            case Kind::Integer:
                store->setIntegerForKey(key, std::stoi(value));
                break;
            case Kind::Decimal:
                store->setDoubleForKey(key, std::stod(value));
                break;
            case Kind::Bool:
                store->setBoolForKey(key, value == "true");
                break;
            case Kind::Text:
                store->setStringForKey(key, value);
                break;
        }
    }
    return store->flush();
}

}  // namespace tidewick::host
