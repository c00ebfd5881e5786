// Fuzzes the host's settings file: an arbitrary text read as the settings file, then the values
// applied as the game applies them.
#include "FuzzSupport.h"
#include "shell/GameSettings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tidewick::GameSettings::Values values;
    std::string error;
    if (tidewick::GameSettings::readText(fuzz::text(data, size), values, error)) {
        fuzz::require(error.empty());
        tidewick::GameSettings::get().setAll(values);
    } else {
        fuzz::require(!error.empty());
    }
    tidewick::GameSettings::reset();
    return 0;
}
