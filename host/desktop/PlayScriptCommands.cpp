// The script commands start-round (a round set up as the bet scene does, without the charge)
// and autoplay (the round played through taps).
#include "desktop/PlayScriptCommands.h"

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "config/ChapterData.h"
#include "desktop/RoundAutoplayer.h"
#include "desktop/ScriptRunner.h"
#include "engine/GameDataManager.h"
#include "shell/Navigator.h"

namespace tidewick::host {
namespace {

using Words = const std::vector<std::string>&;

// The whole word must be a number within low and high, both included: "3x" and an empty word fail.
// An out-of-range number is still written to value, so callers may use it only after true.
bool readInt(const std::string& word, int low, int high, int& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && value >= low &&
           value <= high;
}

ScriptRunner::Outcome startRound(Words words) {
    GameDataManager* engine = GameDataManager::getInstance();
    int chapter = 0, bet = 0, cards = 0;
    // The count is tested first because the reads after it index words[0] and words[2].
    if (words.size() != 3 ||
        !readInt(words[0], 1, static_cast<int>(engine->chapterList.size()), chapter) ||
        !readInt(words[2], 1, GameDataManager::kMaxCards, cards))
        return ScriptRunner::notRunnable("start-round takes CHAPTER (1-12) BET CARDS (1-6)");
    ChapterData* data = engine->chapterList[chapter - 1].get();
    // The bet is checked after the other two, since its upper limit depends on the chosen chapter.
    if (!readInt(words[1], 1, static_cast<int>(data->bets.size()), bet))
        return ScriptRunner::notRunnable("start-round: no such bet level in this chapter");
    // Whatever screen runs now, nothing of an earlier round (its bingos, its wins) carries over.
    engine->clearData();
    // The bet goes in as its level counted from 1, not as an amount: "2 3 4" prepares the second
    // chapter at bet level 3 with 4 cards. The play screen is shown only after this, so it opens
    // on a prepared round.
    engine->prepareRound(data, bet, cards);
    Navigator::showPlay(data);
    return ScriptRunner::done();
}

}  // namespace

void PlayScriptCommands::registerWith(ScriptRunner& runner) {
    runner.registerCommand("start-round",
                           [](Words words, const std::string&) { return startRound(words); });
    // The command holds the runner by reference and uses its stepper at each call, so the runner
    // has to stay in place as long as the command can run.
    runner.registerCommand("autoplay", [&runner](Words words, const std::string&) {
        double seconds = 0;
        // kNone means that no stopping moment was asked for, while an empty optional means that
        // the second word named no known moment, which the check below refuses.
        std::optional<RoundAutoplayer::Moment> stopAt = RoundAutoplayer::Moment::kNone;
        if (words.size() == 2) stopAt = RoundAutoplayer::momentNamed(words[1]);
        if (words.empty() || words.size() > 2 || !(std::istringstream(words[0]) >> seconds) ||
            seconds < 0 || !stopAt)
            return ScriptRunner::notRunnable(
                "autoplay takes SECONDS and an optional bingo, powerup, offer or over");
        // The round is played inside this call, and the command answers done only after play()
        // returns.
        RoundAutoplayer(runner.stepper()).play(seconds, *stopAt);
        return ScriptRunner::done();
    });
}

}  // namespace tidewick::host
