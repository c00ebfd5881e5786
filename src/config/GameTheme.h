// One card skin: its price in coins, its two pictures and the settings key of its owned flag.
// The record never changes after start-up; ownership lives only in the settings store.
#pragma once

#include <string>

#include "config/Sample.h"

class GameTheme : public Sample {
public:
    // Marks the theme owned in the settings store (and flushes).
    void setAcivity() const;
    // Whether the theme is owned; false when never bought.
    bool getAcivity() const;

    Sample* copyWithZone(Sample* target) const override;

    int priceType = 0;
    int price = 0;  // coins; 0 = free
    std::string themeName;
    std::string themeBgName;
    std::string isActivityKey;
};
