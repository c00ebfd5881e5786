// Every key and value of the settings store as one JSON object, for scripted-run dumps.
#pragma once

#include <nlohmann/json.hpp>

namespace tidewick::host {

class SettingsDump {
public:
    static nlohmann::json describeAll();
};

}  // namespace tidewick::host
