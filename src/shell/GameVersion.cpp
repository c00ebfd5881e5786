// The game's version text.
#include "shell/GameVersion.h"

namespace tidewick {

const char* gameVersion() {
    return "0.1.0";
}

}  // namespace tidewick
