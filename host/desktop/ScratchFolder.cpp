// A folder of the process's own, removed when it goes.
#include "desktop/ScratchFolder.h"

#include <stdlib.h>

#include <filesystem>

namespace tidewick::host {

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tidewick-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
}

}  // namespace tidewick::host
