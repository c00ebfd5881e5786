// The session player's dice: every choice it makes (where to go, what to buy, how long to
// watch) comes from the run's seed, so that the same seed plays the same session.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace tidewick::host {

class SessionChoices {
public:
    explicit SessionChoices(uint64_t seed) : _engine(seed) {}

    // A whole number from `low` to `high`, both included.
    int between(int low, int high);
    // True `percent` times in a hundred.
    bool chance(int percent) { return between(1, 100) <= percent; }
    // One of the values.
    int oneOf(std::initializer_list<int> values);

private:
    std::mt19937_64 _engine;
};

}  // namespace tidewick::host
