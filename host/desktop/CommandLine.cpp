// The desktop host's command line, read from one table of options.
#include "desktop/CommandLine.h"

#include <charconv>
#include <functional>

namespace tidewick::host {
namespace {

using Setter = std::function<bool(HostOptions&, const std::string& value)>;

// One row of the table serves both parse, which matches `name` and runs `set`, and usage, which
// prints the other fields. `set` answers false to refuse a value; a switch gets an empty string
// and ignores it.
struct Option {
    const char* name;
    const char* argument;  // nullptr for a switch
    const char* help;
    Setter set;
};

// Splits at the first '=', so "a=b=c" gives the key "a" and the value "b=c". "a=" is accepted with
// an empty value; "=b" and "ab" are refused. A repeated key is appended again, in command-line
// order.
bool keyValue(const std::string& text, std::vector<std::pair<std::string, std::string>>& into) {
    const size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) return false;
    into.emplace_back(text.substr(0, equals), text.substr(equals + 1));
    return true;
}

// Makes the setter of an option that is shorthand for one host key; it appends to the same list as
// --host, so the order of the two forms is kept. The lambda holds the bare pointer, so `key` must
// live as long as the table, as a string literal does.
Setter hostSetting(const char* key) {
    return [key](HostOptions& o, const std::string& v) {
        o.hostSettings.emplace_back(key, v);
        return true;
    };
}

// Built at the first call and kept until the program ends, so the pointers findOption hands out
// stay valid. The switches return the true they have just assigned. The file and folder setters
// assign first and then test for empty, so "" is refused.
const std::vector<Option>& options() {
    static const std::vector<Option> table = {
        {"--version", nullptr, "print the version and exit",
         [](HostOptions& o, const std::string&) { return o.showVersion = true; }},
        {"--help", nullptr, "print this help and exit",
         [](HostOptions& o, const std::string&) { return o.showHelp = true; }},
        {"--headless", nullptr, "no window, silent audio, offscreen renderer, virtual clock",
         [](HostOptions& o, const std::string&) { return o.headless = true; }},
        {"--gallery", nullptr, "show the gallery of every node kind and widget",
         [](HostOptions& o, const std::string&) { return o.gallery = true; }},
        {"--shot", "FILE", "write the first frame as a PNG and exit",
         [](HostOptions& o, const std::string& v) { return !(o.shotFile = v).empty(); }},
        {"--script", "FILE", "play a scripted run and exit when it ends",
         [](HostOptions& o, const std::string& v) { return !(o.scriptFile = v).empty(); }},
        {"--record", "FILE", "record the run, to play it again with --replay",
         [](HostOptions& o, const std::string& v) { return !(o.recordFile = v).empty(); }},
        {"--replay", "FILE", "play a recorded run again (with its own settings and store)",
         [](HostOptions& o, const std::string& v) { return !(o.replayFile = v).empty(); }},
        {"--out", "DIR", "where a script's shots and dumps go (default: .)",
         [](HostOptions& o, const std::string& v) { return !(o.outputDirectory = v).empty(); }},
        {"--data-dir", "DIR", "the folder of settings.db and the player's files",
         [](HostOptions& o, const std::string& v) { return !(o.dataDirectory = v).empty(); }},
        {"--res-dir", "DIR", "the folder of the game's assets (default: the program's own)",
         [](HostOptions& o, const std::string& v) { return !(o.resourceDirectory = v).empty(); }},
        {"--settings", "FILE", "the host settings file (see docs/SETTINGS.md)",
         [](HostOptions& o, const std::string& v) { return !(o.settingsFile = v).empty(); }},
        {"--clock", "EPOCH", "start the virtual clock at these seconds since 1970",
         [](HostOptions& o, const std::string& v) {
             // Parsed into a local so that the option stays unset unless the whole text is a valid
             // number. from_chars stops at the first character that does not fit: "12x" ends
             // before the x, and the comparison with the end of the text refuses it. Zero is
             // accepted and differs from an unset clock.
             int64_t seconds = 0;
             const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), seconds);
             if (error != std::errc() || end != v.data() + v.size() || seconds < 0) return false;
             o.clockEpochSeconds = seconds;
             return true;
         }},
        {"--seed", "N", "a scripted run's seed: its deals and the session player's choices",
         [](HostOptions& o, const std::string& v) {
             // The field is unsigned, so from_chars refuses "-1"; a number too large for 64 bits
             // comes back as an error too.
             const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), o.seed);
             return error == std::errc() && end == v.data() + v.size();
         }},
        {"--economy", "ROUNDS", "print the economy report, ROUNDS rounds per configuration",
         [](HostOptions& o, const std::string& v) {
             const auto [end, error] =
                 std::from_chars(v.data(), v.data() + v.size(), o.economyRounds);
             // Zero is refused because a field of 0 means that no report was asked for.
             return error == std::errc() && end == v.data() + v.size() && o.economyRounds > 0;
         }},
        {"--economy-chapter", "SID", "limit the economy report to one chapter",
         [](HostOptions& o, const std::string& v) {
             const auto [end, error] =
                 std::from_chars(v.data(), v.data() + v.size(), o.economyChapter);
             // Zero stands for every chapter, which is asked for by leaving the option out.
             return error == std::errc() && end == v.data() + v.size() && o.economyChapter > 0;
         }},
        {"--economy-out", "FILE", "also write the economy report as JSON to FILE",
         [](HostOptions& o, const std::string& v) { return !(o.economyOut = v).empty(); }},
        {"--economy-workers", "N", "worker processes of the economy report (default: one per core)",
         [](HostOptions& o, const std::string& v) {
             const auto [end, error] =
                 std::from_chars(v.data(), v.data() + v.size(), o.economyWorkers);
             return error == std::errc() && end == v.data() + v.size() && o.economyWorkers > 0;
         }},
        {"--set", "KEY=VALUE", "store a setting before the game starts (repeatable)",
         [](HostOptions& o, const std::string& v) { return keyValue(v, o.presetSettings); }},
        {"--host", "KEY=VALUE", "a host setting, as in the settings file (repeatable)",
         [](HostOptions& o, const std::string& v) { return keyValue(v, o.hostSettings); }},
        {"--support-email", "ADDRESS", "the address of the feedback mail",
         hostSetting("supportEmail")},
        {"--host-class", "NAME", "the host class whose methods the bridge calls",
         hostSetting("hostClass")},
        {"--server-time-url", "URL", "the address of the server-time request",
         hostSetting("serverTimeUrl")},
    };
    return table;
}

// Compares whole names, so neither an abbreviation nor the form "--seed=5" is found.
const Option* findOption(const std::string& name) {
    for (const Option& option : options()) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

}  // namespace

// Applies options from left to right: a single-valued option given twice keeps the last value,
// while the KEY=VALUE lists grow. It stops at the first error, and `result` then still holds what
// the earlier options set, so use it after true alone.
bool CommandLine::parse(const std::vector<std::string>& arguments, HostOptions& result,
                        std::string& error) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const Option* option = findOption(arguments[i]);
        if (option == nullptr) {
            error = "unknown option " + arguments[i];
            return false;
        }
        std::string value;
        if (option->argument != nullptr) {
            if (i + 1 >= arguments.size()) {
                error = arguments[i] + " needs " + option->argument;
                return false;
            }
            // Takes the next word whatever it looks like, so "--shot --help" names a file
            // "--help". Moving `i` keeps the loop from reading the value as an option.
            value = arguments[++i];
        }
        if (!option->set(result, value)) {
            // For an option with an argument `i` already stands on the value, so the comparison,
            // worth 1, steps back to the name: with "--seed x", `i` is 1 and arguments[0] is
            // named. For a switch it is worth 0.
            error = "bad value for " + arguments[i - (option->argument != nullptr)] + ": " + value;
            return false;
        }
    }
    return true;
}

std::string CommandLine::usage() {
    std::string text = "usage: tidewick [options]\n";
    for (const Option& option : options()) {
        std::string left = std::string("  ") + option.name;
        if (option.argument != nullptr) left += std::string(" ") + option.argument;
        // Help texts start at column 28: the 25 characters of "  --support-email ADDRESS" get
        // three spaces. A left part of 28 or more still gets one space, so it cannot run into its
        // help.
        left.resize(std::max<size_t>(left.size() + 1, 28), ' ');
        text += left + option.help + "\n";
    }
    return text;
}

}  // namespace tidewick::host
