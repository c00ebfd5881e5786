// Every key and value of the settings store as one JSON object.
#include "desktop/SettingsDump.h"

#include "framework/platform/SettingsStore.h"

namespace tidewick::host {
namespace {

// One overload for each kind of stored value. Whole numbers and fractions stay apart, so 3 is
// dumped as 3 and 3.0 as 3.0.
struct ToJson {
    nlohmann::json operator()(std::monostate) const { return nullptr; }
    nlohmann::json operator()(int64_t value) const { return value; }
    nlohmann::json operator()(double value) const { return value; }
    nlohmann::json operator()(const std::string& value) const { return value; }
};

}  // namespace

nlohmann::json SettingsDump::describeAll() {
    // Made an object from the start, so that an empty store gives {} and not null.
    nlohmann::json all = nlohmann::json::object();
    fw::SettingsStore::getInstance()->forEachValue(
        [&all](const std::string& key, const fw::SettingsStore::StoredValue& value) {
            all[key] = std::visit(ToJson{}, value);
        });
    return all;
}

}  // namespace tidewick::host
