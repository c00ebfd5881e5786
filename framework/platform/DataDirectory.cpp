// Where the settings store and the player's own files live.
#include "framework/platform/DataDirectory.h"

#include <cstdlib>
#include <filesystem>

namespace fw {
namespace {

// Works out the data directory anew on each get(): a non-empty directory stored by set() wins,
// otherwise the environment decides. set() only stores the text.
std::string& chosen() {
    static std::string directory;
    return directory;
}

std::string defaultDirectory() {
    // An empty or relative value is passed over, and HOME decides.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/tidewick";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/tidewick";
}

}  // namespace

void DataDirectory::set(const std::string& directory) {
    chosen() = directory;
}

std::string DataDirectory::get() {
    const std::string directory = chosen().empty() ? defaultDirectory() : chosen();
    std::error_code error;
    // With the error code a failure does not throw, and the path is returned regardless.
    std::filesystem::create_directories(directory, error);
    return directory;
}

}  // namespace fw
