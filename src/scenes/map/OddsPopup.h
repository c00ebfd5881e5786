// The odds of the bet scene's choice: for its chapter, bet level and card count, how often a
// round brings a card to 1, 2 and 3 bingos, to the blackout row and to the jackpot, and how often
// a card wins a box, from the shipped odds table, with one sentence on how they were measured.
#pragma once

#include <string>

#include "widgets/LayoutPopup.h"

class ChapterData;
struct RoundOdds;

class OddsPopup : public LayoutPopup {
public:
    static constexpr int kZOrder = 99;
    static constexpr const char* kLayout = "odds.csb";
    static constexpr int kCloseTag = 3;
    static constexpr int kChoiceTag = 10;
    // The six figures, in the order of the rows: 1, 2, 3 bingos, blackout, jackpot, box.
    static constexpr int kFirstFigureTag = 21;
    static constexpr int kFigures = 6;
    static constexpr int kMethodTag = 30;
    static constexpr const char* kUnavailable =
        "Odds unavailable: the game's odds table has no figures for this choice.";

    // Builds the popup over the running scene for one chapter, bet level and card count.
    static OddsPopup* open(const ChapterData& chapter, int bet, int cards);
    bool init(const ChapterData& chapter, int bet, int cards);

    // The text of a figure row (0 = one bingo ... 5 = a box).
    std::string figureText(int row) const;

private:
    void showChoice(const ChapterData& chapter, int bet, int cards);
    void showOdds(const ChapterData& chapter, int bet, const RoundOdds& odds);
    void showUnavailable();
    void setText(int tag, const std::string& text);
    void close();
};
