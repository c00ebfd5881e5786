// The desktop host's command line: what to run (the gallery, or the version), how (in a window
// or headless), where pictures are written and found.
#pragma once

#include <string>

namespace tidewick {

struct CommandLine {
    bool version = false;
    bool gallery = false;
    bool headless = false;
    std::string shotFile;  // --shot FILE: write the frame as PNG and exit
    std::string resDir;    // --res-dir DIR: the generated assets
    std::string dataDir;   // --data-dir DIR: where the game writes

    // False (with `error` set) for an unknown option or an option missing its value.
    bool parse(int argc, char** argv, std::string& error);
    static const char* usage();
};

}  // namespace tidewick
