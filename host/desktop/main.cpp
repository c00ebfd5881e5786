// The desktop host's entry point: reads the command line and runs the game, the gallery or a
// scripted run, or answers the version or the usage.
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/GameHost.h"
#include "shell/GameVersion.h"

int main(int argc, char** argv) {
    using tidewick::host::CommandLine;
    tidewick::host::HostOptions options;
    std::string error;
    if (!CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "tidewick: %s\n%s", error.c_str(), CommandLine::usage().c_str());
        return 2;
    }
    if (options.showVersion) {
        std::printf("tidewick %s\n", tidewick::gameVersion());
        return 0;
    }
    if (options.showHelp) {
        std::printf("%s", CommandLine::usage().c_str());
        return 0;
    }
    return tidewick::host::GameHost(std::move(options)).run();
}
