// The odds of one configuration (chapter, bet level, card count) as a player reads them: how
// often a round reaches each prize, measured by the code player, with the margin of the figures.
#pragma once

#include <array>

struct RoundOdds {
    // Bingos on one card that the first three prize rows need.
    static constexpr int kRows = 3;

    int chapter = 0;
    int bet = 0;
    int cards = 0;
    int rounds = 0;
    // Shares of rounds in which some card reached at least 1, 2 and 3 bingos.
    std::array<double, kRows> bingoRows{};
    // Shares of rounds in which some card paid the blackout row, or won the jackpot.
    double blackout = 0;
    double jackpot = 0;
    // The share of cards that won a box.
    double boxPerCard = 0;
    // Mean balls called up to the round's first bingo, over the rounds that had one (0: none).
    double ballsToFirstBingo = 0;
    // Every share above lies within this of the true chance, at 99 % confidence.
    double margin = 0;
};
