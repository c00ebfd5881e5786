// Makes the scratch folder with mkdtemp and removes it when done.
#include "desktop/ScratchFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace tidewick::host {

ScratchFolder::ScratchFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) != nullptr) _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
}

}  // namespace tidewick::host
