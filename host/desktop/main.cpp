// The desktop host's entry point: reads the command line and runs the game.
#include <cstdio>
#include <cstring>

#include "shell/GameVersion.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("tidewick %s\n", tidewick::gameVersion());
            return 0;
        }
    }
    std::fprintf(stderr, "tidewick %s: the game window is not built yet; try --version\n",
                 tidewick::gameVersion());
    return 1;
}
