// The table of odds the game shows: one row of `RoundOdds` per chapter, bet level and card count,
// made when the game is built by playing rounds with the code player (the shell reads it).
#pragma once

#include <string>
#include <vector>

#include "engine/RoundOdds.h"

class OddsTable {
public:
    // The table's file among the game's assets.
    static constexpr const char* kFileName = "config/odds.txt";
    // The first line of the file: what it is and the version of its columns.
    static constexpr const char* kHeader = "tidewick odds 1";

    OddsTable() = default;
    explicit OddsTable(std::vector<RoundOdds> rows);

    // Reads the text of a table; false (and the table empty) when any line is malformed.
    bool parse(const std::string& text);
    std::string format() const;

    // The row of a configuration, or nullptr.
    const RoundOdds* find(int chapter, int bet, int cards) const;
    bool empty() const { return _rows.empty(); }
    const std::vector<RoundOdds>& rows() const { return _rows; }

    // The share of `count` in `total` trials and its 99 % margin (normal approximation).
    static double share(double count, double total);
    static double margin(double share, double total);

private:
    std::vector<RoundOdds> _rows;
};
