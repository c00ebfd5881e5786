// Finds the folder of the generated assets when no --res-dir is given: "res" beside the
// executable, or beside the folder it is in (the build tree keeps the executable in host/).
#pragma once

#include <string>

namespace tidewick {

class ResourceRoot {
public:
    // The folder found, or empty text when there is none.
    static std::string besideExecutable();
};

}  // namespace tidewick
