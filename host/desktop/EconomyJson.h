// The economy report as one JSON object: "configurations", a list of every measured
// configuration's figures, and "new_players", the new players' run with each player's chips.
#pragma once

#include <string>
#include <vector>

#include "engine/EconomyReport.h"

namespace tidewick::host {

class EconomyJson {
public:
    // Returns are fractions (0.92 for 92 %); "bingos" lists the share of cards that ended with
    // 0, 1, 2, ... bingos.
    static std::string write(const std::vector<EconomyRow>& rows, const NewPlayerRun& run);
};

}  // namespace tidewick::host
