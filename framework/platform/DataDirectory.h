// Where the settings store and the player's own files live: the directory set here (the host's
// --data-dir, a test's temporary folder), else $XDG_DATA_HOME/tidewick, else
// ~/.local/share/tidewick. get() creates it when it does not exist yet.
#pragma once

#include <string>

namespace fw {

class DataDirectory {
public:
    static void set(const std::string& directory);
    static std::string get();
};

}  // namespace fw
