// One ball of the round: a called ball, or a cell of a player's card with its bonus and flags.
// Cards, the call history and the current ball all hold these by reference.
#pragma once

#include "engine/CellKind.h"
#include "framework/base/Ref.h"

class BingoBall : public fw::Ref {
public:
    // A ball with column 0 (B), number 0, no bonus and every flag clear; autoreleased.
    static BingoBall* create();
    // A ball with the given column (0..4 for B, I, N, G, O) and number (1..75); autoreleased.
    static BingoBall* create(int column, int number);

    bool init() { return true; }
    bool init(int ballColumn, int ballNumber);
    // True when this ball and `other` show the same letter and number.
    bool sameNumberAs(const BingoBall& other) const;

    int column = 0;
    int number = 0;
    // Bonus of a card cell; always none on a called ball.
    CellKind kind = CellKind::kNone;
    bool isDaubed = false;
    bool isWrong = false;
    bool inBingo = false;
    bool byProp = false;
    bool isShown = false;
    bool isRewarded = false;
};
