// Points a test at the assets the build made, with the game's own search paths.
#include "support/BuiltAssets.h"

#include <string>

#include "framework/resources/FileUtils.h"

namespace fwtest {

void useBuiltAssets() {
    auto* files = fw::FileUtils::getInstance();
    files->setDefaultResourceRoot(std::string(TIDEWICK_BINARY_DIR) + "/res");
    for (const char* path : {"res/", "config/", "sound/"})
        files->addSearchPath(path, true);
}

}  // namespace fwtest
