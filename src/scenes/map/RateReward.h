// The reward for a submitted rating: 1000 coins, paid once, on the first return to the game
// after the rating (the map checks when the game comes back to the foreground).
#pragma once

namespace fw {
class Node;
}

class RateReward {
public:
    static constexpr int kCoins = 1000;
    // The prompt tip that tells of the reward.
    static constexpr int kRatePromptType = 3;

    RateReward() = delete;

    // Pays the reward if a rating was submitted and its reward is still unpaid; true when paid.
    static bool payIfDue();
    // The map's check when the game comes back to the foreground: pays the reward when it is
    // due and tells of it with a prompt over `map`.
    static void checkOnForeground(fw::Node* map);
};
