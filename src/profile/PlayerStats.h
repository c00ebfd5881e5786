// The player's own numbers, kept with the profile under keys of their own: rounds, cards and
// bingos, the balls to a round's first bingo against what the odds table expects, and the chips
// and coins won and spent by cause.
#pragma once

#include <map>
#include <string>

namespace fw {
class SettingsStore;
}

class PlayerStats {
public:
    // Every key of the statistics begins with this.
    static constexpr const char* kKeyPrefix = "stats";

    // What one currency brought in and paid out for one cause.
    struct Flow {
        int won = 0;
        int spent = 0;
        bool operator==(const Flow&) const = default;
    };
    using Flows = std::map<std::string, Flow>;

    void load(const fw::SettingsStore& store);
    void save(fw::SettingsStore& store) const;

    // A change of a currency's balance ("chips" or "coins"; others are not counted).
    void countWallet(const std::string& currency, const std::string& cause, long long amount);
    // A settled round: its cards and bingos, the balls to its first bingo (-1: none) and the
    // odds table's mean for its configuration (negative: the table has none).
    void countRound(int cards, int bingos, int ballsToFirstBingo, double expectedBalls);

    double bingosPerCard() const;
    // Means over the rounds that had a first bingo (0 before any).
    double meanBallsToFirstBingo() const;
    double expectedBallsToFirstBingo() const;

    int rounds = 0;
    int cards = 0;
    int bingos = 0;
    int firstBingoRounds = 0;
    int firstBingoBalls = 0;
    // The rounds with a first bingo whose configuration the odds table has, and its means' sum.
    int expectedRounds = 0;
    double expectedBalls = 0;
    Flows chips;
    Flows coins;

    bool operator==(const PlayerStats&) const = default;
};
