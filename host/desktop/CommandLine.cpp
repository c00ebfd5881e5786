// The desktop host's command line.
#include "CommandLine.h"

#include <cstring>

namespace tidewick {

bool CommandLine::parse(int argc, char** argv, std::string& error) {
    struct Flag {
        const char* name;
        bool CommandLine::*field;
    };
    struct Value {
        const char* name;
        std::string CommandLine::*field;
    };
    static constexpr Flag kFlags[] = {{"--version", &CommandLine::version},
                                      {"--gallery", &CommandLine::gallery},
                                      {"--headless", &CommandLine::headless}};
    static constexpr Value kValues[] = {{"--shot", &CommandLine::shotFile},
                                        {"--res-dir", &CommandLine::resDir},
                                        {"--data-dir", &CommandLine::dataDir}};
    for (int i = 1; i < argc; ++i) {
        bool known = false;
        for (const Flag& flag : kFlags) {
            if (std::strcmp(argv[i], flag.name) == 0) known = (this->*flag.field = true);
        }
        for (const Value& value : kValues) {
            if (known || std::strcmp(argv[i], value.name) != 0) continue;
            if (i + 1 >= argc) {
                error = std::string(value.name) + " needs a value";
                return false;
            }
            this->*value.field = argv[++i];
            known = true;
        }
        if (!known) {
            error = std::string("unknown option ") + argv[i];
            return false;
        }
    }
    return true;
}

const char* CommandLine::usage() {
    return "usage: tidewick [--version] [--gallery] [--headless --shot FILE] [--res-dir DIR] "
           "[--data-dir DIR]";
}

}  // namespace tidewick
