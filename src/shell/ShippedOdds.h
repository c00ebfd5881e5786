// The odds table the game ships with, read through the game's asset lookup. The build makes it
// (the code player's rounds of every chapter, bet level and card count); a missing or broken file
// is a warning and an empty table, never a crash.
#pragma once

#include "engine/OddsTable.h"

class ShippedOdds {
public:
    static OddsTable load();
};
