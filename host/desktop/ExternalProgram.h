// Runs a helper program of the desktop (xdg-open, a file chooser) found on PATH, with its
// arguments passed as they are: no shell ever sees them, so a link or a file name cannot turn
// into a command.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tidewick::host {

class ExternalProgram {
public:
    // The full path of `name` on PATH, or empty text.
    static std::string find(const std::string& name);
    // Starts the program and does not wait for it; false when it could not be started.
    static bool start(const std::string& name, const std::vector<std::string>& arguments);
    // Runs the program to its end and answers what it printed, or nothing when it could not run
    // or ended with a failure.
    static std::optional<std::string> capture(const std::string& name,
                                              const std::vector<std::string>& arguments);
};

}  // namespace tidewick::host
