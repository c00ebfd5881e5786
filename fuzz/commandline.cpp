// Fuzzes the command line and the typing of --set values: the input split at NUL bytes into
// arguments, parsed, and every --set pair stored in the settings store as the host stores it.
#include "desktop/CommandLine.h"
#include "FuzzSupport.h"
#include "desktop/PresetSettings.h"
#include "framework/platform/SettingsStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments(1);
    for (const char c : fuzz::text(data, size)) {
        if (c == '\0') {
            arguments.emplace_back();
        } else {
            arguments.back() += c;
        }
    }
    using tidewick::host::PresetSettings;
    for (const std::string& argument : arguments)
        PresetSettings::kindOf(argument);
    tidewick::host::HostOptions options;
    std::string error;
    if (!tidewick::host::CommandLine::parse(arguments, options, error)) {
        fuzz::require(!error.empty());
        return 0;
    }
    if (!options.presetSettings.empty()) {
        PresetSettings::apply(options.presetSettings);
        fw::SettingsStore::destroyInstance();
        std::remove((fuzz::scratch() + "/settings.db").c_str());
    }
    return 0;
}
