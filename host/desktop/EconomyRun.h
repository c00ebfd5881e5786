// The headless economy report (`tidewick --economy ROUNDS`): reads the shipped chapters, plays
// and pays out rounds with the code player on the virtual clock in worker processes, prints the
// Markdown tables and writes the JSON report when asked.
#pragma once

#include <string>

namespace tidewick::host {

struct EconomyRunOptions {
    int rounds = 0;
    // 0 reports every chapter, else only that one.
    int chapter = 0;
    // Worker processes; 0 takes one per core.
    int workers = 0;
    // The JSON report's file; empty writes none.
    std::string jsonFile;
};

class EconomyRun {
public:
    // Runs in the current data directory, which the caller makes a scratch folder so the
    // player's own progress is never touched. Answers the process exit code.
    static int print(const EconomyRunOptions& options);
};

}  // namespace tidewick::host
