// A hold on the round clock, given back through the engine at most once.
#include "engine/ClockHold.h"

#include <utility>

#include "engine/GameDataManager.h"

ClockHold::ClockHold(ClockHold&& other) noexcept : _id(std::exchange(other._id, 0)) {}

ClockHold& ClockHold::operator=(ClockHold&& other) noexcept {
    if (this != &other) {
        // The hold this object already had goes back first; overwriting its id would leave it
        // taken.
        giveBack();
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

ClockHold::~ClockHold() {
    giveBack();
}

bool ClockHold::giveBack() {
    // The id is cleared before the engine is asked, so a second call or the destructor finds 0 and
    // does nothing.
    const uint64_t id = std::exchange(_id, 0);
    if (id == 0 || !GameDataManager::hasInstance()) return false;
    return GameDataManager::getInstance()->releaseHold(id);
}

bool ClockHold::isTaken() const {
    return _id != 0 && GameDataManager::hasInstance() &&
           GameDataManager::getInstance()->isHoldTaken(_id);
}
