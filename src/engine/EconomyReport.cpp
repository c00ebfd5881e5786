// Rounds played and paid out by the code player, measured per configuration with the jackpot's
// life modelled, and the new player's run until the chips are gone.
#include "engine/EconomyReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "engine/OddsTable.h"
#include "engine/ResultAwards.h"
#include "framework/base/AutoreleasePool.h"
#include "framework/platform/SettingsScope.h"
#include "profile/User.h"

namespace {

constexpr int kNewPlayerChips = 100;
constexpr int kNewPlayerCoins = 10000;

// The figures are read from the payouts, so payOut is switched on whatever the caller passed.
RoundRunnerSettings paying(RoundRunnerSettings settings) {
    settings.payOut = true;
    return settings;
}

// Patterns may use only floating-point conversions such as %.0f, since every argument arrives as a
// double. Arguments a pattern does not use are ignored, and text beyond 159 characters is cut.
std::string format(const char* pattern, double a, double b = 0, double c = 0, double d = 0) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, a, b, c, d);
    return text;
}

std::string rowText(const EconomyRow& row) {
    char text[320];
    std::snprintf(text, sizeof text,
                  "| %d | %d | %d | %d | %.0f | %.1f | %.0f | %.1f | %.3f | %.3f | %.0f "
                  "| %.1f %% (%.1f–%.1f) |\n",
                  row.chapter, row.bet, row.cards, row.rounds, row.cost, row.chips, row.coins,
                  row.experience, row.boxes, row.pieces, row.jackpotAtWin, 100 * row.returnRatio,
                  100 * row.returnLow, 100 * row.returnHigh);
    return text;
}

// The jackpot grows as the engine grows it while a bet scene is open: 2 or 3 chips a second.
int jackpotGrowth(std::minstd_rand& random, double seconds) {
    int growth = 0;
    // One step per whole second after rounding: 2.0 seconds make two steps and add 4 to 6 chips.
    // Zero seconds add nothing.
    for (long second = 0; second < std::lround(seconds); ++second)
        growth += 2 + static_cast<int>(random() & 1);
    return growth;
}

// Counts of the prizes the rounds reached, turned into the odds at the end.
struct PrizeCounts {
    std::array<int, RoundOdds::kRows> bingoRows{};
    int blackouts = 0, jackpots = 0, boxes = 0, firstBingos = 0;
    double ballsToFirstBingo = 0;

    void count(const ChapterData& chapter, int bet, const RoundReport& report) {
        if (report.cardBingos.empty()) return;
        const int best = *std::max_element(report.cardBingos.begin(), report.cardBingos.end());
        // Row r counts the rounds whose best card has at least r + 1 bingos, so a best card with 3
        // bingos adds one to rows 0, 1 and 2.
        for (int row = 0; row < RoundOdds::kRows; ++row)
            bingoRows[row] += best > row ? 1 : 0;
        // The rule is tried on each card, but the round counts once however many cards meet it.
        const auto any = [&](auto rule) {
            return std::any_of(report.cardBingos.begin(), report.cardBingos.end(),
                               [&](int bingos) { return rule(chapter, bet, bingos); });
        };
        blackouts += any(ResultAwards::paysBlackout) ? 1 : 0;
        jackpots += report.payout.jackpotWon ? 1 : 0;
        boxes += report.payout.boxes;
        // A negative value keeps the round out of the mean, which is taken only over the rounds
        // counted in firstBingos.
        if (report.ballsToFirstBingo < 0) return;
        ++firstBingos;
        ballsToFirstBingo += report.ballsToFirstBingo;
    }

    // The shares, and the widest of their 99 % margins.
    RoundOdds finish(const EconomyRow& row, int cards) const {
        RoundOdds odds{row.chapter, row.bet, row.cards, row.rounds};
        const double rounds = row.rounds;
        // Besides answering the share, each call raises odds.margin if its own margin is wider, so
        // the shares must go through here for the row's one margin to cover them.
        const auto shareOf = [&odds](double count, double total) {
            const double share = OddsTable::share(count, total);
            odds.margin = std::max(odds.margin, OddsTable::margin(share, total));
            return share;
        };
        for (int r = 0; r < RoundOdds::kRows; ++r)
            odds.bingoRows[r] = shareOf(bingoRows[r], rounds);
        odds.blackout = shareOf(blackouts, rounds);
        odds.jackpot = shareOf(jackpots, rounds);
        // Boxes are set against the cards dealt, not the rounds.
        odds.boxPerCard = shareOf(boxes, static_cast<double>(cards));
        odds.ballsToFirstBingo = firstBingos > 0 ? ballsToFirstBingo / firstBingos : 0;
        return odds;
    }
};

// Sums of one configuration's rounds, turned into means and the interval at the end.
struct RoundSums {
    double chips = 0, chipsSquared = 0, jackpots = 0;
    int jackpotWins = 0, cards = 0;
    PrizeCounts prizes;

    void finish(EconomyRow& row) const {
        const double rounds = row.rounds;
        // The mean of the squares less the square of the mean, so row.chips must already be a mean
        // here. When the payouts hardly differ, rounding can push the result just below zero, and
        // the square root would then give no number.
        const double variance = std::max(0.0, chipsSquared / rounds - row.chips * row.chips);
        // 1.96 standard errors, divided by the cost to turn chips into a return. With 10000
        // rounds, a variance of 250000 and a cost of 100, this is 1.96 * 5 / 100 = 0.098, or 9.8
        // points to each side.
        const double halfWidth = 1.96 * std::sqrt(variance / rounds) / row.cost;
        row.returnRatio = row.chips / row.cost;
        row.returnLow = row.returnRatio - halfWidth;
        row.returnHigh = row.returnRatio + halfWidth;
        row.jackpotAtWin = jackpotWins > 0 ? jackpots / jackpotWins : 0;
        // Until now bingoShare holds plain counts of cards; the lower limit of 1 avoids dividing
        // by zero when no card was reported.
        for (double& share : row.bingoShare)
            share /= std::max(1, cards);
        row.odds = prizes.finish(row, cards);
    }
};

// Takes its own copy to sort, so the caller's order stays. The index is cut down, not
// interpolated: for ten values and 0.5 it is 4.5, cut to 4, the lower of the two middle values.
int percentile(std::vector<int> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

}  // namespace

// At least one round is played whatever is asked, so the means never divide by zero. The jackpot's
// growth has its own generator, seeded from the reaction seed, so the same settings and order of
// calls repeat the same growth.
EconomyReport::EconomyReport(int rounds, RoundRunnerSettings settings, double betSceneSeconds)
    : _rounds(std::max(1, rounds)),
      _betSceneSeconds(betSceneSeconds),
      _runner(paying(settings)),
      _jackpotGrowth(settings.reactionSeed) {}

std::vector<EconomyConfiguration> EconomyReport::plan(const std::vector<ChapterData*>& chapters) {
    std::vector<EconomyConfiguration> configurations;
    for (ChapterData* chapter : chapters) {
        // Bet levels count from 1, so level `bet` is found at bets[bet - 1] wherever a cost is
        // worked out.
        for (int bet = 1; bet <= static_cast<int>(chapter->bets.size()); ++bet) {
            for (int cards = 1; cards <= kMaxCards; ++cards)
                configurations.push_back({chapter->getSid(), bet, cards});
        }
    }
    return configurations;
}

ChapterData* EconomyReport::startingChapter(const std::vector<ChapterData*>& chapters) {
    // The first match in list order wins if several chapters are open at level 1.
    const auto starting = std::find_if(chapters.begin(), chapters.end(),
                                       [](ChapterData* c) { return c->limitLevel <= 1; });
    return starting == chapters.end() ? nullptr : *starting;
}

int EconomyReport::newPlayerCount() const {
    // 1000 rounds give 100 players; fewer than 20 still give one.
    return std::max(1, _rounds / 10);
}

// Progress as a fresh start of the chapter, but for the jackpot, which lives on.
void EconomyReport::resetChapter(ChapterData& chapter) {
    chapter.puzzleCount = 0;
    chapter.foundPieces.clear();
    chapter.puzzleAwardYet = false;
    chapter.bonusStars = 0;
}

void EconomyReport::resetPlayer(int level, const char* props) {
    // The rounds are paid into this one shared User, so its state must be set again before each
    // measured round and before each new player.
    User& user = *User::Instance();
    user.level = std::max(1, level);
    user.levelProcess = 0;
    user.levelUpPending = 0;
    user.chips = kNewPlayerChips;
    user.coins = kNewPlayerCoins;
    user.props = User::parseProps(props);
}

void EconomyReport::openBetScene(ChapterData& chapter) {
    // A chapter without a positive jackpot setting never grows one, however long the scene is
    // open.
    if (chapter.jackpot > 0)
        chapter.currentJackpot += jackpotGrowth(_jackpotGrowth, _betSceneSeconds);
}

EconomyRow EconomyReport::measure(ChapterData& chapter, int bet, int cards) {
    EconomyRow row;
    row.chapter = chapter.getSid();
    row.bet = bet;
    row.cards = cards;
    row.rounds = _rounds;
    row.cost = static_cast<double>(chapter.bets[bet - 1]) * cards;
    RoundSums sums;
    // Cleared once per configuration and not in the loop, because the jackpot carries over between
    // rounds.
    chapter.currentJackpot = 0;
    // The rounds' saves are one commit: the figures are the same, and the disk is spared.
    fw::SettingsScope scope;
    for (int round = 0; round < _rounds; ++round) {
        resetChapter(chapter);
        resetPlayer(chapter.limitLevel, "");
        openBetScene(chapter);
        // Noted before the round, because a win empties the jackpot during it.
        const int jackpot = chapter.currentJackpot;
        const RoundReport report = _runner.playRound(&chapter, bet, cards);
        // Nothing else in this loop empties the pool, so the autoreleased objects of all the
        // rounds would otherwise pile up until the measurement ends.
        fw::AutoreleasePool::getInstance().clear();
        const RoundPayout& payout = report.payout;
        const double chips = payout.chips - payout.puzzleAward;
        row.chips += chips;
        sums.chipsSquared += chips * chips;
        row.coins += payout.coins;
        row.experience += payout.experience;
        row.boxes += payout.boxes;
        row.pieces += payout.pieces;
        if (payout.jackpotWon) {
            sums.jackpots += jackpot;
            ++sums.jackpotWins;
        }
        // Counts above 13 go into the last bin, so an unexpected value cannot write outside the
        // array.
        for (int bingos : report.cardBingos)
            row.bingoShare[std::clamp(bingos, 0, EconomyRow::kBingoBins - 1)] += 1;
        sums.cards += static_cast<int>(report.cardBingos.size());
        sums.prizes.count(chapter, bet, report);
    }
    // The sums become means here, before RoundSums::finish, which takes row.chips as the mean
    // chips per round.
    for (double* mean : {&row.chips, &row.coins, &row.experience, &row.boxes, &row.pieces})
        *mean /= _rounds;
    sums.finish(row);
    return row;
}

// One new player's rounds until the next is unaffordable; level-up awards are paid as the
// level-up prompt pays them, one per level gained. `chips` gets the wallet after each round.
int EconomyReport::playNewPlayer(ChapterData& chapter, int bet, int cards, double& spent,
                                 double& won, double& levelUps, std::vector<int>& chips) {
    User& user = *User::Instance();
    const int cost = chapter.bets[bet - 1] * cards;
    int rounds = 0;
    while (user.chips >= cost && rounds < kMaxNewPlayerRounds) {
        user.addChips(-cost, "bet");
        spent += cost;
        openBetScene(chapter);
        // The puzzle award stays in this payout, unlike in `measure`: chapter progress is reset
        // once per player and carries over between their rounds.
        const RoundPayout payout = _runner.playRound(&chapter, bet, cards).payout;
        fw::AutoreleasePool::getInstance().clear();
        won += payout.chips;
        // Awards are paid from the lowest gained level up: at level 5 with 2 pending, first the
        // award of level 4, then that of level 5. Each award can help to afford the next round.
        for (; user.levelUpPending > 0; --user.levelUpPending) {
            const int award = User::getLevelUpAward(user.level - user.levelUpPending + 1);
            user.addChips(award, User::kLevelUpCause);
            levelUps += award;
        }
        chips.push_back(user.chips);
        ++rounds;
    }
    return rounds;
}

NewPlayerRun EconomyReport::newPlayers(ChapterData& chapter, int bet, int cards, int players) {
    NewPlayerRun run;
    run.players = std::max(1, players);
    std::vector<int> rounds, levels;
    double spent = 0, won = 0, levelUps = 0;
    // As in `measure`: the players' saves are one commit.
    fw::SettingsScope scope;
    for (int player = 0; player < run.players; ++player) {
        resetChapter(chapter);
        chapter.currentJackpot = 0;
        resetPlayer(1, User::kDefaultProps);
        // playNewPlayer fills this inner list by reference, so the outer vector must not grow
        // until it returns.
        run.chipsAfterRounds.emplace_back();
        rounds.push_back(
            playNewPlayer(chapter, bet, cards, spent, won, levelUps, run.chipsAfterRounds.back()));
        levels.push_back(User::Instance()->level);
    }
    for (int count : rounds)
        run.meanRounds += count;
    run.meanRounds /= run.players;
    run.medianRounds = percentile(rounds, 0.5);
    run.rounds10 = percentile(rounds, 0.1);
    run.rounds90 = percentile(rounds, 0.9);
    run.medianLevel = percentile(levels, 0.5);
    // Sums over all players, so longer runs weigh more. `spent` stays 0 when even the first round
    // costs more than the starting chips, and both returns are then 0.
    run.returnOfRounds = spent > 0 ? won / spent : 0;
    run.returnWithLevelUps = spent > 0 ? (won + levelUps) / spent : 0;
    return run;
}

std::string EconomyReport::markdown(const std::vector<EconomyRow>& rows, int startingChapter,
                                    const NewPlayerRun& run) {
    // The twelve columns must stay in the order in which rowText prints its values.
    std::string text =
        "| chapter | bet | cards | rounds | cost | chips | coins | experience | boxes | pieces "
        "| jackpot at a win | return (95 % interval) |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const EconomyRow& row : rows)
        text += rowText(row);
    // A default NewPlayerRun has no players and stands for "no starting chapter"; the second table
    // is then left out.
    if (run.players == 0) return text;
    // The bet level and card count are fixed words here, so they must match the 1 and 2 that the
    // other `markdown` passes to newPlayers.
    text += "\nNew players, chapter " + std::to_string(startingChapter) +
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

std::string EconomyReport::markdown(const std::vector<ChapterData*>& chapters) {
    std::vector<EconomyRow> rows;
    for (const EconomyConfiguration& c : plan(chapters)) {
        // The plan takes its sids from this same list, so the search always finds a chapter and
        // the result needs no check.
        auto chapter = std::find_if(chapters.begin(), chapters.end(),
                                    [&](ChapterData* each) { return each->getSid() == c.chapter; });
        rows.push_back(measure(**chapter, c.bet, c.cards));
    }
    // The new players run after the measured rows and reset the chapter and the player themselves,
    // so nothing carries over but the state of the random generators.
    ChapterData* first = startingChapter(chapters);
    if (first == nullptr) return markdown(rows, 0, NewPlayerRun());
    return markdown(rows, first->getSid(), newPlayers(*first, 1, 2, newPlayerCount()));
}
