// The game's version text, given by the build from the project's version.
#include "shell/GameVersion.h"

namespace tidewick {

const char* gameVersion() {
    return TIDEWICK_VERSION;
}

}  // namespace tidewick
