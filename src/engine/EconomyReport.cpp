// Rounds played and paid out by the code player, measured per configuration, and the new
// player's run until the chips are gone.
#include "engine/EconomyReport.h"

#include <algorithm>
#include <cstdio>

#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "framework/base/AutoreleasePool.h"
#include "profile/User.h"

namespace {

constexpr int kNewPlayerChips = 100;
constexpr int kNewPlayerCoins = 10000;

RoundRunnerSettings paying(RoundRunnerSettings settings) {
    settings.payOut = true;
    return settings;
}

std::string format(const char* pattern, double a, double b = 0, double c = 0, double d = 0) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, a, b, c, d);
    return text;
}

std::string rowText(const EconomyRow& row) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "| %d | %d | %d | %d | %.0f | %.1f | %.0f | %.1f | %.3f | %.3f | %.1f %% |\n",
                  row.chapter, row.bet, row.cards, row.rounds, row.cost, row.chips, row.coins,
                  row.experience, row.boxes, row.pieces, 100 * row.returnRatio);
    return text;
}

int percentile(std::vector<int> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

}  // namespace

EconomyReport::EconomyReport(int rounds, RoundRunnerSettings settings)
    : _rounds(std::max(1, rounds)), _runner(paying(settings)) {}

void EconomyReport::resetChapter(ChapterData& chapter) {
    chapter.puzzleCount = 0;
    chapter.foundPieces.clear();
    chapter.puzzleAwardYet = false;
    chapter.bonusStars = 0;
    chapter.currentJackpot = chapter.jackpot;
}

void EconomyReport::resetPlayer(int level, const char* props) {
    User& user = *User::Instance();
    user.level = std::max(1, level);
    user.levelProcess = 0;
    user.levelUpPending = 0;
    user.chips = kNewPlayerChips;
    user.coins = kNewPlayerCoins;
    user.props = User::parseProps(props);
}

EconomyRow EconomyReport::measure(ChapterData& chapter, int bet, int cards) {
    EconomyRow row{chapter.getSid(), bet, cards, _rounds};
    row.cost = static_cast<double>(chapter.bets[bet - 1]) * cards;
    for (int round = 0; round < _rounds; ++round) {
        resetChapter(chapter);
        resetPlayer(chapter.limitLevel, "");
        const RoundPayout payout = _runner.playRound(&chapter, bet, cards).payout;
        fw::AutoreleasePool::getInstance().clear();
        row.chips += payout.chips - payout.puzzleAward;
        row.coins += payout.coins;
        row.experience += payout.experience;
        row.boxes += payout.boxes;
        row.pieces += payout.pieces;
    }
    for (double* mean : {&row.chips, &row.coins, &row.experience, &row.boxes, &row.pieces})
        *mean /= _rounds;
    row.returnRatio = row.chips / row.cost;
    return row;
}

// One new player's rounds until the next is unaffordable; level-up awards are paid as the
// level-up prompt pays them, one per level gained.
int EconomyReport::playNewPlayer(ChapterData& chapter, int bet, int cards, double& spent,
                                 double& won, double& levelUps) {
    User& user = *User::Instance();
    const int cost = chapter.bets[bet - 1] * cards;
    int rounds = 0;
    while (user.chips >= cost && rounds < kMaxNewPlayerRounds) {
        user.addChips(-cost, "bet");
        spent += cost;
        const RoundPayout payout = _runner.playRound(&chapter, bet, cards).payout;
        fw::AutoreleasePool::getInstance().clear();
        won += payout.chips;
        for (; user.levelUpPending > 0; --user.levelUpPending) {
            const int award = User::getLevelUpAward(user.level - user.levelUpPending + 1);
            user.addChips(award, User::kLevelUpCause);
            levelUps += award;
        }
        ++rounds;
    }
    return rounds;
}

NewPlayerRun EconomyReport::newPlayers(ChapterData& chapter, int bet, int cards, int players) {
    NewPlayerRun run;
    run.players = std::max(1, players);
    std::vector<int> rounds, levels;
    double spent = 0, won = 0, levelUps = 0;
    for (int player = 0; player < run.players; ++player) {
        resetChapter(chapter);
        resetPlayer(1, User::kDefaultProps);
        rounds.push_back(playNewPlayer(chapter, bet, cards, spent, won, levelUps));
        levels.push_back(User::Instance()->level);
    }
    for (int count : rounds)
        run.meanRounds += count;
    run.meanRounds /= run.players;
    run.medianRounds = percentile(rounds, 0.5);
    run.rounds10 = percentile(rounds, 0.1);
    run.rounds90 = percentile(rounds, 0.9);
    run.medianLevel = percentile(levels, 0.5);
    run.returnOfRounds = spent > 0 ? won / spent : 0;
    run.returnWithLevelUps = spent > 0 ? (won + levelUps) / spent : 0;
    return run;
}

std::string EconomyReport::markdown(const std::vector<ChapterData*>& chapters) {
    std::string text =
        "| chapter | bet | cards | rounds | cost | chips | coins | experience | boxes | pieces "
        "| return |\n|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (ChapterData* chapter : chapters) {
        for (int bet = 1; bet <= static_cast<int>(chapter->bets.size()); ++bet)
            text += rowText(measure(*chapter, bet, 2));
    }
    const auto starting = std::find_if(chapters.begin(), chapters.end(),
                                       [](ChapterData* c) { return c->limitLevel <= 1; });
    if (starting == chapters.end()) return text;
    ChapterData& first = **starting;
    for (int cards : {1, 3, 4, 5, 6})
        text += rowText(measure(first, 1, cards));
    const NewPlayerRun run = newPlayers(first, 1, 2, std::max(1, _rounds / 10));
    text += "\nNew players, chapter " + std::to_string(first.getSid()) +
            ", bet level 1, two cards (" + std::to_string(run.players) +
            " players):\n\n| figure | value |\n|---|---|\n";
    text += format(
        "| rounds until the player cannot pay | median %.0f, mean %.1f, 10 %%-90 %% "
        "%.0f-%.0f |\n",
        run.medianRounds, run.meanRounds, run.rounds10, run.rounds90);
    text += format("| return, rounds and level-ups | %.1f %% |\n", 100 * run.returnWithLevelUps);
    text += format("| return of the rounds alone | %.1f %% |\n", 100 * run.returnOfRounds);
    text += format("| level reached | median %.0f |\n", run.medianLevel);
    return text;
}
