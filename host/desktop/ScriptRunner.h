// Plays a scripted run: one command per line, on the virtual clock, against the running game.
// A check that does not hold ends the run with exit code 1; a line that cannot be run (unknown
// command, bad arguments, missing node to press, failed output) ends it with exit code 2; both
// report the line number. The language is documented in docs/SCRIPTING.md.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/base/FrameStepper.h"

namespace tidewick::host {

// What the runner needs from the host around it.
struct ScriptHooks {
    std::function<bool(const std::string& pngPath)> shot;
    std::function<void()> background;
    std::function<void()> foreground;
    std::function<void(int operation, int result, bool success)> hostResult;
    std::function<nlohmann::json()> settings;
};

class ScriptRunner {
public:
    enum ExitCode { kPassed = 0, kCheckFailed = 1, kLineNotRunnable = 2 };

    struct Outcome {
        ExitCode code = kPassed;
        std::string message;
    };
    // `words` are the line's words after the command; `rest` is the line after the command.
    using Command =
        std::function<Outcome(const std::vector<std::string>& words, const std::string& rest)>;

    ScriptRunner(ScriptHooks hooks, std::string outputDirectory);

    // Adds a command (later features add their own, such as start-round).
    void registerCommand(const std::string& name, Command command);
    // The command of that name; nullptr when there is none.
    const Command* findCommand(const std::string& name) const;
    // Runs every line; answers the exit code. message() tells why a run stopped.
    int run(const std::string& scriptText);
    const std::string& message() const { return _message; }
    fw::FrameStepper& stepper() { return _stepper; }
    const ScriptHooks& hooks() const { return _hooks; }

    static Outcome done() { return {}; }
    static Outcome notRunnable(std::string why) { return {kLineNotRunnable, std::move(why)}; }
    static Outcome checkFailed(std::string why) { return {kCheckFailed, std::move(why)}; }

private:
    void registerBuiltIns();
    Outcome runLine(const std::string& line);
    std::string outputPath(const std::string& name, const std::string& extension) const;
    void tapAt(float x, float y);

    Outcome wait(const std::vector<std::string>& words);
    Outcome tap(const std::vector<std::string>& words);
    Outcome press(const std::vector<std::string>& words);
    Outcome key(const std::vector<std::string>& words);
    Outcome host(const std::vector<std::string>& words);
    Outcome shot(const std::vector<std::string>& words);
    Outcome dump(const std::vector<std::string>& words);
    Outcome expect(const std::vector<std::string>& words, const std::string& rest);

    ScriptHooks _hooks;
    std::string _outputDirectory;
    std::unordered_map<std::string, Command> _commands;
    fw::FrameStepper _stepper;
    std::string _message;
};

}  // namespace tidewick::host
