// One ball of the round: a called ball, or a cell of a player's card.
// Creation only; the engine sets the flags as the round goes on.
#include "engine/BingoBall.h"

BingoBall* BingoBall::create() {
    return fw::create<BingoBall>();
}

BingoBall* BingoBall::create(int column, int number) {
    return fw::create<BingoBall>(column, number);
}

bool BingoBall::init(int ballColumn, int ballNumber) {
    column = ballColumn;
    number = ballNumber;
    return true;
}

bool BingoBall::sameNumberAs(const BingoBall& other) const {
    return column == other.column && number == other.number;
}
