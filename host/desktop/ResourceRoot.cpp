// Finds the folder of the generated assets.
#include "ResourceRoot.h"

#include <system_error>

// TIDEWICK_INSTALLED_RES_DIR: the installed data folder relative to the installed executable,
// given by the build from its install folders.

namespace tidewick {

std::string ResourceRoot::choose(const std::string& given) {
    std::error_code error;
    if (!given.empty()) return std::filesystem::absolute(given, error).lexically_normal().string();
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : besideExecutable(executable);
}

std::string ResourceRoot::besideExecutable(const std::filesystem::path& executable) {
    const std::filesystem::path folder = executable.parent_path();
    std::error_code error;
    for (const auto& candidate : {folder / "res", folder.parent_path() / "res",
                                  (folder / TIDEWICK_INSTALLED_RES_DIR).lexically_normal()}) {
        if (std::filesystem::is_directory(candidate, error)) return candidate.string();
    }
    return {};
}

}  // namespace tidewick
