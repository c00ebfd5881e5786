// The script commands play-session and memory.
#include "desktop/SessionScriptCommands.h"

#include <charconv>
#include <fstream>
#include <memory>

#include "desktop/MemoryReport.h"
#include "desktop/ScriptRunner.h"
#include "desktop/SessionPlayer.h"
#include "desktop/WalletLedger.h"

namespace tidewick::host {
namespace {

using Words = const std::vector<std::string>&;

// The name is given without its ending: "memory end" writes end.json into the output directory,
// which must already exist, since opening the stream creates no folders.
ScriptRunner::Outcome writeMemory(Words words, const std::string& outputDirectory) {
    if (words.size() != 1) return ScriptRunner::notRunnable("memory takes a file name");
    const std::string path = outputDirectory + "/" + words[0] + ".json";
    std::ofstream out(path);
    out << MemoryReport::describe().dump() << '\n';
    // A stream that failed to open stays failed through the write, so this one test covers both.
    if (!out) return ScriptRunner::notRunnable("could not write " + path);
    return ScriptRunner::done();
}

}  // namespace

// The hooks are copied here, so they must be set on the runner before this call. The ledger and
// the stepper are held by reference and must outlive the registered commands.
void SessionScriptCommands::registerWith(ScriptRunner& runner, uint64_t seed,
                                         std::string outputDirectory, WalletLedger& ledger) {
    // One player for the whole run: a second play-session goes on with the same dice.
    auto player = std::make_shared<SessionPlayer>(
        runner.stepper(), seed,
        SessionPlayer::Lifecycle{runner.hooks().background, runner.hooks().foreground});
    runner.registerCommand("play-session", [player, &ledger](Words words, const std::string&) {
        int rounds = 0;
        const std::string word = words.empty() ? std::string() : words[0];
        // The whole word must be a number of at least 1: "12" passes, "12x" stops before the end,
        // an empty word and one too large for an int give an error, and "0" is refused by the last
        // test.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), rounds);
        if (words.size() != 1 || error != std::errc() || end != word.data() + word.size() ||
            rounds < 1)
            return ScriptRunner::notRunnable("play-session takes a number of rounds");
        // The wallet is checked only once the rounds are through; a stuck session is reported by
        // itself.
        if (const auto stuck = player->play(rounds)) return ScriptRunner::checkFailed(*stuck);
        if (const auto problem = ledger.check())
            return ScriptRunner::checkFailed("the wallet does not add up: " + *problem);
        return ScriptRunner::done();
    });
    runner.registerCommand("memory", [outputDirectory](Words words, const std::string&) {
        return writeMemory(words, outputDirectory);
    });
}

}  // namespace tidewick::host
