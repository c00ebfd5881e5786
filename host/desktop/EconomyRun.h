// The headless economy report (`tidewick --economy ROUNDS`): reads the shipped chapters, plays
// and pays out rounds with the code player on the virtual clock, and prints the Markdown tables.
#pragma once

#include <string>

namespace tidewick::host {

class EconomyRun {
public:
    // Runs in the current data directory, which the caller makes a scratch folder so the
    // player's own progress is never touched; `chapter` 0 reports every chapter, else only that
    // one. Answers the process exit code.
    static int print(int rounds, int chapter);
};

}  // namespace tidewick::host
