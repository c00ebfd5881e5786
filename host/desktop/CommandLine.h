// The desktop host's command line: every option, its argument and what it sets, read from one
// table. Unknown options and missing arguments are errors the host reports before it starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tidewick::host {

struct HostOptions {
    bool showVersion = false;
    bool showHelp = false;
    bool headless = false;
    bool gallery = false;
    std::string shotFile;
    std::string scriptFile;
    // Where the run is recorded (empty: it is not), and the recording a run plays back.
    std::string recordFile;
    std::string replayFile;
    std::string outputDirectory = ".";
    std::string dataDirectory;
    std::string resourceDirectory;
    std::string settingsFile;
    std::optional<int64_t> clockEpochSeconds;
    // A scripted run's seed: the clock's sub-second start and the session player's choices.
    uint64_t seed = 0;
    // Rounds per configuration of the economy report; 0 runs the game.
    int economyRounds = 0;
    // Only this chapter's rows of the report (0: every chapter).
    int economyChapter = 0;
    // Worker processes of the economy report (0: one per core).
    int economyWorkers = 0;
    // Where the economy report's JSON goes (empty: nowhere).
    std::string economyOut;
    // KEY=VALUE pairs stored in the settings store before the game starts.
    std::vector<std::pair<std::string, std::string>> presetSettings;
    // Host settings given on the command line (they win over the settings file).
    std::vector<std::pair<std::string, std::string>> hostSettings;
};

class CommandLine {
public:
    // Fills `options`; on a bad command line answers false and says why in `error`.
    static bool parse(const std::vector<std::string>& arguments, HostOptions& options,
                      std::string& error);
    static std::string usage();
};

}  // namespace tidewick::host
