// The bonus a card cell carries. The ids are shared with the power-ups: power-up 2..7 places the
// bonus of the same id on a cell, 8..11 daub cells, 12 places a bingo cell.
#pragma once

enum class CellKind : int {
    kNone = -1,
    kPuzzle = 0,
    kStar = 1,
    kExperience = 2,
    kCoins = 3,
    kChips = 4,
    kDoublePayout = 5,
    kBox = 6,
    kTime = 7,
    kDaubOne = 8,
    kDaubTwo = 9,
    kDaubThree = 10,
    kDaubFour = 11,
    kBingo = 12,
};

// The bonus a power-up places, or the daubing power-up itself, by its id.
constexpr CellKind cellKindOf(int powerUpId) {
    return static_cast<CellKind>(powerUpId);
}

constexpr int idOf(CellKind kind) {
    return static_cast<int>(kind);
}
