// The five-star prize of a chapter: its bonus pot paid in coins and its star cycle started
// again, as one save, so that a prize is never paid without the reset nor reset unpaid.
#pragma once

class ChapterData;

class StarPrize {
public:
    StarPrize() = delete;

    // True when the chapter holds the five stars that win its pot.
    static bool isWon(const ChapterData& chapter);
    // Pays the pot into the profile's coins and resets the stars, the bonus timer and the pot;
    // answers the coins paid (0, and nothing changed, unless the prize is won).
    static int pay(ChapterData& chapter);
};
