// What the engine answers to a player's action, so that a screen only presents it: what a daub
// credited, what a card shows for the first time, how a claim or a next-ball press ended.
#pragma once

#include <array>

#include "engine/CellKind.h"

// What a cell pays when it is daubed: its kind, the experience, the chapter's pot, and the
// amount its bonus label shows (300 coins, 10 chips, 1 of anything else; 0 without a bonus).
struct CellCredit {
    CellKind kind = CellKind::kNone;
    int experience = 0;
    int pot = 0;
    int bonusAmount = 0;
};

struct DaubOutcome {
    bool daubed = false;
    // A wrong tap while the called ball is still open on a card: the penalty was taken.
    bool penalty = false;
    CellCredit credit;
    // Patterns complete on the daubed cell's card that a claim would now take.
    int claimable = 0;
    // After the daub the next-ball request answered true: a new ball, or the round's ball
    // shown again (paused, or every card complete).
    bool ballAdvanced = false;
};

enum class NextBallOutcome {
    kCalled,   // a ball was called, or the round is paused and keeps its ball
    kPenalty,  // the ball is still open on a card: it stays, and the penalty was taken
};

enum class ClaimOutcome {
    kRefused,  // the round is paused, or the card is complete
    kBingo,    // the card's bingo count rose
    kPenalty,  // nothing new: the penalty was taken
};

// How a card's redraw shows its bonus marks: not yet (while the cards are dealt), dropping in
// (the redraw that ends the deal), or as usual.
enum class MarkShowing { kHidden, kDealingIn, kShown };

// What one cell of a card shows for the first time at a redraw; each is shown once.
struct CellNews {
    // The daub shows for the first time: its experience and pot labels.
    bool firstDaub = false;
    // The daubed cell's bonus shows now (the credit's kind).
    bool bonusShown = false;
    CellCredit credit;
    // A power-up just placed this undaubed cell's bonus: its mark flies in.
    bool markPlaced = false;
    bool wrongTap = false;
};

struct CardNews {
    std::array<CellNews, 25> cells{};
    // A daubed bingo cell was counted as one bingo of the card: celebrate it.
    bool bingoCellCredited = false;
};
