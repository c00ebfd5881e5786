// The payout rules of a finished round, without any screen: the card awards, the jackpot, the
// multiple, the bingo total, the box prize draw, the puzzle piece rule and the settlement of
// what is left when the player leaves the result screen early.
#pragma once

class ChapterData;
class GameDataManager;

class ResultAwards {
public:
    // The wallet journal's cause of a finished puzzle's chips.
    static constexpr const char* kPuzzleCause = "puzzle";
    // What one card pays; `jackpot` says it won the jackpot instead of an award row.
    struct CardPayout {
        int chips = 0;
        int coins = 0;
        bool jackpot = false;
    };
    // One box: exactly one of the two is non-zero.
    struct BoxPrize {
        int chips = 0;
        int coins = 0;
    };

    // The award of one card with `bingos` bingos at bet level `bet`; `jackpotValue` is what the
    // jackpot pays. A bet level or award row outside the chapter's lists pays nothing (warned).
    static CardPayout payCard(const ChapterData& chapter, int bet, int bingos, int jackpotValue);
    // Whether a card with `bingos` bingos at bet level `bet` wins the jackpot, or else pays the
    // blackout row.
    static bool winsJackpot(const ChapterData& chapter, int bet, int bingos);
    static bool paysBlackout(const ChapterData& chapter, int bet, int bingos);
    // Adds the cards' awards to the engine's tallies, empties and saves a won jackpot, applies
    // the multiple, adds the round's bingos to the bingo total, which it answers, and counts the
    // round in the player's statistics.
    static int computePayout(GameDataManager& engine);
    // The round's settlement as one save: the payout computed and the profile credited with the
    // round's chips, coins and experience. Answers the bingo total.
    static int settleRound(GameDataManager& engine);
    // A random box prize: 800 to 1800 coins 7001 times in 10000, else 5 to 10 chips.
    static BoxPrize drawBoxPrize();
    // Pays a box prize into the profile (chips first, then coins), in one save.
    static void payBox(const BoxPrize& prize);
    // One won piece in the settlement form: the count rises; a new piece index is drawn while the
    // count is within the total; reaching the total pays the puzzle award once. No save.
    static void applyPuzzlePiece(ChapterData& chapter);
    // Pays every box and piece still counted in the engine's tallies and saves the chapter so
    // that the pieces survive a restart, all in one save.
    static void settleRemaining(GameDataManager& engine);

    // The result screen's payout one step at a time, as it shows it.
    enum class Tally { kChips, kCoins, kExperience };
    // A tally the screen has shown as paid falls to 0; answers what it held.
    static int takeShown(GameDataManager& engine, Tally tally);
    // Opens the next won box: one box fewer counted, its prize drawn (payBox pays it).
    static BoxPrize openNextBox(GameDataManager& engine);
    // One won piece laid on the chapter's puzzle: the count rises, a new piece, saved.
    static void layPiece(GameDataManager& engine, ChapterData& chapter);
    // The last piece is laid: the puzzle's award waits for its prompt to close.
    static void markPuzzleComplete(ChapterData& chapter);
    // The completion prompt closed: the count passes the total and the award is paid, in one
    // save.
    static void payCompletedPuzzle(ChapterData& chapter);

private:
    static void countRound(GameDataManager& engine, int bingos);
};
