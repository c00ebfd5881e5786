// The settings keys that belong to the player's profile and to the game's single-purpose
// features. Data files name the keys of their own records (a chapter's progress keys); a record
// that names one of these would write over the player's chips, coins or level.
#pragma once

#include <string_view>

class ReservedKeys {
public:
    static bool contains(std::string_view key);
};
