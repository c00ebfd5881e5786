// The player's own numbers, opened from the settings panel: rounds played, bingos per card, the
// balls to a first bingo beside what the odds table expects, and the chips and coins won and
// spent by cause as a small bar chart.
#pragma once

#include <string>

#include "profile/PlayerStats.h"
#include "widgets/LayoutPopup.h"

class PlayerStatsPopup : public LayoutPopup {
public:
    static constexpr int kZOrder = 99;
    static constexpr const char* kLayout = "stats.csb";
    static constexpr int kCloseTag = 3;
    static constexpr int kRoundsTag = 11;
    static constexpr int kBingosPerCardTag = 12;
    static constexpr int kFirstBingoTag = 13;
    // The holders of the two charts; each row under them is a node tagged 1, 2, ...
    static constexpr int kChipsChartTag = 40;
    static constexpr int kCoinsChartTag = 41;
    // The largest flows of a currency the chart shows.
    static constexpr int kChartRows = 5;
    static constexpr const char* kNothingYet = "Nothing won or spent yet";

    // Builds the popup over the running scene and lets it grow in.
    static PlayerStatsPopup* open();
    bool init() override;

private:
    void showFigures(const PlayerStats& stats);
    void addChart(int holderTag, const PlayerStats::Flows& flows);
    void setText(int tag, const std::string& text);
    void close();
};
