// Plays a scripted run, one command per line, on the virtual clock.
#include "desktop/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "desktop/NodeQuery.h"
#include "desktop/SceneDump.h"
#include "framework/base/Director.h"
#include "framework/scene/Node.h"
#include "framework/scene/Scene.h"

namespace tidewick::host {
namespace {

// Runs a script line by line: each line is split into words, the first word picks a handler from
// `_commands`, and the handler gets the remaining words together with the unsplit text after the
// command. Handlers answer with an Outcome, and the first one that is not kPassed stops the run.
// The built-in commands work on the game by queueing input and stepping frames, by reading the
// running scene, or by calling the host's hooks. Of these, only wait, tap, press and key step
// frames themselves; the others act between frames.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The text after the first `count` words, with the blanks before it dropped.
std::string textAfterWords(const std::string& line, size_t count) {
    size_t at = 0;
    for (size_t i = 0; i < count; ++i) {
        at = line.find_first_not_of(" \t", at);
        at = line.find_first_of(" \t", at);
        // No blank after this word means that the line ends with it, so nothing follows: "wait"
        // with a count of 1 gives an empty text.
        if (at == std::string::npos) return {};
    }
    at = line.find_first_not_of(" \t", at);
    return at == std::string::npos ? std::string() : line.substr(at);
}

// The whole text must be a number, so "2s" is refused, and so is "+2", as from_chars takes no plus
// sign. It does accept "inf" and "nan", which leaves range checks to the caller.
bool parseNumber(const std::string& text, double& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// As strict as parseNumber, and a value that does not fit an int is refused rather than cut short.
bool parseInteger(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Longer than this, a wait is a typo (the longest a scripted run has reason to let pass: a day).
constexpr double kLongestWaitSeconds = 86400;

// Shots and dumps land in the output folder itself: a name with a folder in it is refused.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The keys a script can press, by the name it gives them.
struct NamedKey {
    const char* name;
    fw::KeyCode code;
};
// The error text in ScriptRunner::key lists these names by hand, so a key added here must be added
// there too.
constexpr NamedKey kNamedKeys[] = {
    {"back", fw::KeyCode::Back},
    {"left", fw::KeyCode::Left},
    {"right", fw::KeyCode::Right},
    {"up", fw::KeyCode::Up},
    {"down", fw::KeyCode::Down},
    {"enter", fw::KeyCode::Enter},
    {"space", fw::KeyCode::Space},
    {"n", fw::KeyCode::N},
    {"b", fw::KeyCode::B},
    {"pageup", fw::KeyCode::PageUp},
    {"pagedown", fw::KeyCode::PageDown},
    {"tab", fw::KeyCode::Tab},
};

fw::Scene* runningScene() {
    return fw::Director::getInstance()->getRunningScene();
}

}  // namespace

ScriptRunner::ScriptRunner(ScriptHooks hooks, std::string outputDirectory)
    : _hooks(std::move(hooks)), _outputDirectory(std::move(outputDirectory)) {
    registerBuiltIns();
}

void ScriptRunner::registerCommand(const std::string& name, Command command) {
    // Assignment replaces a command already registered under that name, and since the constructor
    // registers the built-ins first, a later call can override them as well.
    _commands[name] = std::move(command);
}

const ScriptRunner::Command* ScriptRunner::findCommand(const std::string& name) const {
    const auto found = _commands.find(name);
    // Points into the map, whose elements keep their address when others are added; registering
    // the same name again changes the command behind the pointer.
    return found == _commands.end() ? nullptr : &found->second;
}

void ScriptRunner::registerBuiltIns() {
    using Words = const std::vector<std::string>&;
    // The handlers capture this runner, so it must stay where it was built for as long as they may
    // be called.
    registerCommand("wait", [this](Words w, const std::string&) { return wait(w); });
    registerCommand("tap", [this](Words w, const std::string&) { return tap(w); });
    registerCommand("press", [this](Words w, const std::string&) { return press(w); });
    registerCommand("key", [this](Words w, const std::string&) { return key(w); });
    registerCommand("host", [this](Words w, const std::string&) { return host(w); });
    registerCommand("shot", [this](Words w, const std::string&) { return shot(w); });
    registerCommand("dump", [this](Words w, const std::string&) { return dump(w); });
    // expect also takes the unsplit text, because splitting into words would lose the exact blanks
    // of the text to compare.
    registerCommand("expect", [this](Words w, const std::string& r) { return expect(w, r); });
    registerCommand("background", [this](Words, const std::string&) {
        // A host without this hook lets the line pass without effect, unlike host and shot, which
        // refuse to run without theirs.
        if (_hooks.background) _hooks.background();
        return done();
    });
    registerCommand("foreground", [this](Words, const std::string&) {
        if (_hooks.foreground) _hooks.foreground();
        return done();
    });
}

int ScriptRunner::run(const std::string& scriptText) {
    std::istringstream in(scriptText);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank lines and comments count too, so the number in the message matches the line in the
        // script.
        ++lineNumber;
        const Outcome outcome = runLine(line);
        if (outcome.code != kPassed) {
            _message = "line " + std::to_string(lineNumber) + ": " + outcome.message;
            return outcome.code;
        }
    }
    // Drops the message of an earlier run that stopped, so that it is not taken for this one's.
    _message.clear();
    return kPassed;
}

ScriptRunner::Outcome ScriptRunner::runLine(const std::string& line) {
    std::vector<std::string> words = splitWords(line);
    // Only a line whose first word starts with # is a comment; a # further on belongs to the
    // arguments.
    if (words.empty() || words.front().starts_with('#')) return done();
    const auto command = _commands.find(words.front());
    if (command == _commands.end()) return notRunnable("unknown command \"" + words.front() + "\"");
    const std::string rest = textAfterWords(line, 1);
    words.erase(words.begin());
    return command->second(words, rest);
}

std::string ScriptRunner::outputPath(const std::string& name, const std::string& extension) const {
    // "menu" becomes "menu.png" and "menu.png" stays as it is. A name that is nothing but the
    // extension gets it once more, so that the file has a name before it.
    const bool hasExtension = name.size() > extension.size() && name.ends_with(extension);
    return _outputDirectory + "/" + name + (hasExtension ? "" : extension);
}

void ScriptRunner::tapAt(float x, float y) {
    auto* input = fw::Director::getInstance()->getInputQueue();
    // Both ends of the touch are queued before the frame is stepped, so the tap takes a single
    // frame and the next line starts after it.
    input->pushTouch(0, fw::EventTouch::Phase::Began, {x, y});
    input->pushTouch(0, fw::EventTouch::Phase::Ended, {x, y});
    _stepper.stepFrames(1);
}

ScriptRunner::Outcome ScriptRunner::wait(const std::vector<std::string>& words) {
    double seconds = 0;
    // Written so that NaN fails too.
    if (words.size() != 1 || !parseNumber(words[0], seconds) ||
        !(seconds >= 0 && seconds <= kLongestWaitSeconds)) {
        return notRunnable("wait takes a number of seconds from 0 to 86400");
    }
    _stepper.stepSeconds(seconds);
    return done();
}

ScriptRunner::Outcome ScriptRunner::tap(const std::vector<std::string>& words) {
    double x = 0, y = 0;
    if (words.size() != 2 || !parseNumber(words[0], x) || !parseNumber(words[1], y)) {
        return notRunnable("tap takes X and Y in design coordinates");
    }
    tapAt(static_cast<float>(x), static_cast<float>(y));
    return done();
}

ScriptRunner::Outcome ScriptRunner::press(const std::vector<std::string>& words) {
    if (words.size() != 1) return notRunnable("press takes one path of tags");
    fw::Node* node = NodeQuery::findTopmostVisible(runningScene(), words[0]);
    // A missing node makes the line not runnable (exit code 2), whereas in expect it is a failed
    // check (exit code 1).
    if (node == nullptr) return notRunnable("no visible node at " + words[0]);
    const fw::Rect box = node->getWorldBoundingBox();
    // The press is a touch at the middle of the node's box, not a call on the node, so it goes
    // through the same input queue as a tap.
    tapAt(box.getMidX(), box.getMidY());
    return done();
}

ScriptRunner::Outcome ScriptRunner::key(const std::vector<std::string>& words) {
    const auto named = std::find_if(
        std::begin(kNamedKeys), std::end(kNamedKeys),
        [&words](const NamedKey& key) { return words.size() == 1 && words[0] == key.name; });
    if (named == std::end(kNamedKeys)) {
        return notRunnable(
            "key takes back, left, right, up, down, enter, space, n, b, pageup, pagedown or tab");
    }
    auto* input = fw::Director::getInstance()->getInputQueue();
    input->pushKey(named->code, true);
    input->pushKey(named->code, false);
    _stepper.stepFrames(1);
    return done();
}

ScriptRunner::Outcome ScriptRunner::host(const std::vector<std::string>& words) {
    int operation = 0, result = 0, success = 0;
    if (words.size() != 3 || !parseInteger(words[0], operation) ||
        !parseInteger(words[1], result) || !parseInteger(words[2], success)) {
        return notRunnable("host takes OPERATION RESULT SUCCESS");
    }
    if (!_hooks.hostResult) return notRunnable("this host takes no host results");
    // Any number but 0 counts as success: "host 2 0 1" reports operation 2 with result 0 as
    // succeeded.
    _hooks.hostResult(operation, result, success != 0);
    return done();
}

ScriptRunner::Outcome ScriptRunner::shot(const std::vector<std::string>& words) {
    if (words.size() != 1 || !isPlainFileName(words[0]))
        return notRunnable("shot takes a plain file name");
    const std::string path = outputPath(words[0], ".png");
    // A host without the hook and a shot that failed give the same message.
    if (!_hooks.shot || !_hooks.shot(path)) return notRunnable("could not write " + path);
    return done();
}

ScriptRunner::Outcome ScriptRunner::dump(const std::vector<std::string>& words) {
    if (words.size() != 1 || !isPlainFileName(words[0]))
        return notRunnable("dump takes a plain file name");
    nlohmann::json json;
    // With no scene running the "scene" key is left out, while "settings" is written in any case,
    // as an empty object when the host has no such hook.
    if (fw::Scene* scene = runningScene()) json["scene"] = SceneDump::describeTree(*scene);
    json["settings"] = _hooks.settings ? _hooks.settings() : nlohmann::json::object();
    const std::string path = outputPath(words[0], ".json");
    std::ofstream out(path);
    out << json.dump(2) << '\n';
    // A file that could not be opened leaves the stream failed as well, so that case is reported
    // here too.
    if (!out) return notRunnable("could not write " + path);
    return done();
}

ScriptRunner::Outcome ScriptRunner::expect(const std::vector<std::string>& words,
                                           const std::string& rest) {
    if (words.empty()) return notRunnable("expect takes a path of tags and a text");
    const fw::Node* node = NodeQuery::findTopmostVisible(runningScene(), words[0]);
    if (node == nullptr) return checkFailed("no visible node at " + words[0]);
    // `rest` still begins with the path, so one word is dropped: "expect 4 Level  2" arrives as "4
    // Level  2" and compares with "Level  2", both blanks kept.
    const std::string expected = textAfterWords(rest, 1);
    // With a path alone the check ends at the node being visible, and its text is not compared.
    if (words.size() > 1 && node->describeText() != expected) {
        return checkFailed(words[0] + " shows \"" + node->describeText() + "\", not \"" + expected +
                           "\"");
    }
    return done();
}

}  // namespace tidewick::host
