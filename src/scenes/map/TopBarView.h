// The top bar shared by the map and the bet scene ("mianScene.csb"): the player's head icon,
// level, chips, coins and power-up total, and the experience bar. Counters count from the
// number they show to the profile's value in one second.
#pragma once

#include <vector>

#include "framework/ui/RequiredNodes.h"

class TopBarView {
public:
    // Top bar tags.
    static constexpr int kBackground = 4;
    static constexpr int kChips = 28;
    static constexpr int kCoins = 29;
    static constexpr int kPowerUps = 30;
    static constexpr int kLevel = 31;
    static constexpr int kHeadIcon = 32;
    static constexpr int kExperienceHolder = 33;
    static constexpr int kExperienceBar = 1;
    static constexpr float kCountSeconds = 1.0f;

    // What every screen with the top bar needs from it.
    static const std::vector<fw::ui::RequiredNode>& requiredNodes();
    // Builds the experience bar (frame "xp.png", growing from the left) into its holder.
    static void buildExperienceBar(fw::Node* topBar);
    // Writes chips, coins and the power-up total at once, without counting.
    static void writeCounters(fw::Node* topBar);
    // Head icon, level, counting currencies and the experience bar from the profile.
    static void refresh(fw::Node* topBar);

private:
    static void showHeadIcon(fw::Node* topBar);
    static void countTo(fw::Node* label, int value);
};
