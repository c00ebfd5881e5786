// The odds table as text: a header line, then one line of numbers per configuration.
#include "engine/OddsTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

// A share known to this many standard errors either way holds at 99 % confidence.
constexpr double kStandardErrors99 = 2.576;

// Both ends count as shares, and NaN fails both comparisons, so it is refused as well.
bool isShare(double value) {
    return value >= 0 && value <= 1;
}

bool isValid(const RoundOdds& row) {
    const bool sharesValid = std::all_of(row.bingoRows.begin(), row.bingoRows.end(), isShare) &&
                             isShare(row.blackout) && isShare(row.jackpot) &&
                             isShare(row.boxPerCard) && isShare(row.margin);
    return sharesValid && row.chapter > 0 && row.bet > 0 && row.cards >= 1 && row.cards <= 6 &&
           row.rounds > 0 && row.ballsToFirstBingo >= 0 && row.ballsToFirstBingo <= 75;
}

bool readRow(const std::string& line, RoundOdds& row) {
    std::istringstream in(line);
    in >> row.chapter >> row.bet >> row.cards >> row.rounds >> row.bingoRows[0] >>
        row.bingoRows[1] >> row.bingoRows[2] >> row.blackout >> row.jackpot >> row.boxPerCard >>
        row.ballsToFirstBingo >> row.margin;
    // Reading one more word must fail: a thirteenth value means the line has other columns than
    // these twelve. Trailing spaces do no harm.
    std::string rest;
    return !in.fail() && !(in >> rest) && isValid(row);
}

}  // namespace

OddsTable::OddsTable(std::vector<RoundOdds> rows) : _rows(std::move(rows)) {}

bool OddsTable::parse(const std::string& text) {
    // Emptying first makes each early return leave an empty table rather than the previous rows.
    _rows.clear();
    std::istringstream in(text);
    std::string line;
    // The comparison is exact, so even a trailing space or carriage return refuses the text.
    if (!std::getline(in, line) || line != kHeader) return false;
    // Rows gather in a local list and are moved in at the end, so a bad line halfway leaves
    // nothing behind.
    std::vector<RoundOdds> rows;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        RoundOdds row;
        if (!readRow(line, row)) return false;
        rows.push_back(row);
    }
    _rows = std::move(rows);
    // A header without rows also answers false.
    return !_rows.empty();
}

std::string OddsTable::format() const {
    std::string text = std::string(kHeader) + "\n";
    for (const RoundOdds& r : _rows) {
        char line[256];
        // The column order must match readRow. Shares are rounded to five decimals, so 0.123456 is
        // read back as 0.12346.
        std::snprintf(line, sizeof line, "%d %d %d %d %.5f %.5f %.5f %.5f %.5f %.5f %.3f %.5f\n",
                      r.chapter, r.bet, r.cards, r.rounds, r.bingoRows[0], r.bingoRows[1],
                      r.bingoRows[2], r.blackout, r.jackpot, r.boxPerCard, r.ballsToFirstBingo,
                      r.margin);
        text += line;
    }
    return text;
}

const RoundOdds* OddsTable::find(int chapter, int bet, int cards) const {
    const auto found = std::find_if(_rows.begin(), _rows.end(), [&](const RoundOdds& row) {
        return row.chapter == chapter && row.bet == bet && row.cards == cards;
    });
    // The pointer refers into _rows and is invalid once parse runs again.
    return found == _rows.end() ? nullptr : &*found;
}

double OddsTable::share(double count, double total) {
    return total > 0 ? count / total : 0;
}

double OddsTable::margin(double share, double total) {
    // Without trials nothing is known, so the margin is the whole range. Otherwise a share of 0.5
    // in 10000 trials gives 2.576 * 0.005 = 0.01288.
    if (total <= 0) return 1;
    return kStandardErrors99 * std::sqrt(share * (1 - share) / total);
}
