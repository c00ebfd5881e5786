// Finds the folder of the generated assets beside the executable.
#include "ResourceRoot.h"

#include <filesystem>
#include <system_error>

namespace tidewick {

std::string ResourceRoot::besideExecutable() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path folder = executable.parent_path();
    for (const auto& candidate : {folder / "res", folder.parent_path() / "res"}) {
        if (std::filesystem::is_directory(candidate, error)) return candidate.string();
    }
    return {};
}

}  // namespace tidewick
