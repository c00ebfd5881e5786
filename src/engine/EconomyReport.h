// The economy report: whole rounds played and paid out by the code player, measured per
// chapter, bet level and card count (mean cost, mean payout, return), and the new player's run
// through chapter 1 until the chips run out. The figures behind docs/ECONOMY.md.
#pragma once

#include <string>
#include <vector>

#include "engine/RoundRunner.h"

class ChapterData;

// The means of one configuration over its rounds.
struct EconomyRow {
    int chapter = 0;
    int bet = 0;
    int cards = 0;
    int rounds = 0;
    double cost = 0;
    double chips = 0;
    double coins = 0;
    double experience = 0;
    double boxes = 0;
    double pieces = 0;
    // Chips back per chip bet. `chips` leaves out the puzzle award, which a chapter pays once:
    // every round here starts a fresh puzzle, so counting it would pay it round after round.
    double returnRatio = 0;
};

// New players who start with 100 chips and play one configuration until a round is unaffordable.
struct NewPlayerRun {
    int players = 0;
    double meanRounds = 0;
    int medianRounds = 0;
    int rounds10 = 0;  // 10th percentile
    int rounds90 = 0;  // 90th percentile
    double returnWithLevelUps = 0;
    double returnOfRounds = 0;
    int medianLevel = 0;
};

class EconomyReport {
public:
    // A new player never plays more rounds than this (a run that pays more than it costs).
    static constexpr int kMaxNewPlayerRounds = 500;

    explicit EconomyReport(int rounds, RoundRunnerSettings settings = {});

    // `rounds` rounds of one configuration, each by a player of the chapter's entry level with no
    // power-ups, the chapter's puzzle empty and its jackpot at its starting value.
    EconomyRow measure(ChapterData& chapter, int bet, int cards);
    // `players` new players (100 chips, level 1, the starting power-ups, fresh chapter progress).
    NewPlayerRun newPlayers(ChapterData& chapter, int bet, int cards, int players);

    // Every chapter at every bet level with two cards, and the lowest bet of the chapter a new
    // player starts in (limit level 1) with the other card counts, as a Markdown table; then new
    // players' runs of that chapter at its lowest bet with two cards (rounds / 10 players).
    std::string markdown(const std::vector<ChapterData*>& chapters);

private:
    static void resetChapter(ChapterData& chapter);
    static void resetPlayer(int level, const char* props);
    int playNewPlayer(ChapterData& chapter, int bet, int cards, double& spent, double& won,
                      double& levelUps);

    int _rounds;
    RoundRunner _runner;
};
