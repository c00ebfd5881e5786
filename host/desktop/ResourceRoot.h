// Finds the folder of the generated assets: the --res-dir when one is given, otherwise the one
// that belongs to the executable (beside it in the build tree, or the installed data folder).
#pragma once

#include <filesystem>
#include <string>

namespace tidewick {

class ResourceRoot {
public:
    // The asset folder as an absolute path: `given` resolved against the current folder once,
    // so that no later lookup reads it relative to a search path; with `given` empty, the
    // executable's own folder. Empty text when there is none.
    static std::string choose(const std::string& given);
    // The first asset folder that exists for an executable at `executable`: "res" beside it,
    // "res" beside its folder (the build tree keeps the executable in host/), or the installed
    // data folder relative to it (../share/tidewick). Empty text when there is none.
    static std::string besideExecutable(const std::filesystem::path& executable);
};

}  // namespace tidewick
