// A hold on the round clock: whatever must stop the round (the count-down, a celebration, a tip,
// a prize prompt, a popup) takes one and gives it back once. The clock runs only while no hold
// is taken; a hold still taken when its owner goes is given back then.
#pragma once

#include <cstdint>

// Why the round stands still; every reason but the bonus-over popup also stops the round time.
enum class HoldReason {
    kCaller,       // GameDataManager::pauseGame, for its one caller
    kCountDown,    // the deal-in and the count-down before the first ball
    kCelebration,  // a bingo's celebration over its card
    kStarTip,      // the first-star tip
    kStarPrize,    // the five-star prize prompt
    kBonusOver,    // the bonus-over popup: taps wait, the round time runs on
    kRoundOver,    // the round ended, until bought time starts it again
};

class ClockHold {
public:
    ClockHold() = default;
    ClockHold(ClockHold&& other) noexcept;
    ClockHold& operator=(ClockHold&& other) noexcept;
    ClockHold(const ClockHold&) = delete;
    ClockHold& operator=(const ClockHold&) = delete;
    ~ClockHold();

    // Gives the hold back; false when it is not taken (never taken, given back already, or
    // dropped with the round it was taken in).
    bool giveBack();
    bool isTaken() const;

private:
    friend class GameDataManager;
    explicit ClockHold(uint64_t id) : _id(id) {}

    uint64_t _id = 0;
};
