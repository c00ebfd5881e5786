// The economy report: whole rounds played and paid out by the code player, measured per
// chapter, bet level and card count (mean cost, mean payout, return with its interval, bingos per
// card), and the new player's run through chapter 1 until the chips run out.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/RoundOdds.h"
#include "engine/RoundRunner.h"

class ChapterData;

// One measured configuration: a chapter, a bet level and a card count.
struct EconomyConfiguration {
    int chapter = 0;
    int bet = 0;
    int cards = 0;
};

// The means of one configuration over its rounds. Plain values only, so a worker process can
// hand a row over as bytes.
struct EconomyRow {
    // Bins of the bingo count of a card: 0 to 13 bingos (a card has 13 patterns).
    static constexpr int kBingoBins = 14;

    int chapter = 0;
    int bet = 0;
    int cards = 0;
    int rounds = 0;
    double cost = 0;
    double chips = 0;
    double coins = 0;
    double experience = 0;
    double boxes = 0;
    double pieces = 0;
    // Chips back per chip bet. `chips` leaves out the puzzle award, which a chapter pays once:
    // every round here starts a fresh puzzle, so counting it would pay it round after round.
    double returnRatio = 0;
    // The 95 % interval of the return (normal approximation over the rounds).
    double returnLow = 0;
    double returnHigh = 0;
    // The jackpot a win paid, on average over the wins (0 without any).
    double jackpotAtWin = 0;
    // The share of cards that ended with n bingos.
    std::array<double, kBingoBins> bingoShare{};
    // How often the rounds reached each prize: the odds table's row.
    RoundOdds odds;
};

// New players who start with 100 chips and play one configuration until a round is unaffordable.
struct NewPlayerRun {
    int players = 0;
    double meanRounds = 0;
    int medianRounds = 0;
    int rounds10 = 0;  // 10th percentile
    int rounds90 = 0;  // 90th percentile
    double returnWithLevelUps = 0;
    double returnOfRounds = 0;
    int medianLevel = 0;
    // Every player's chips after each of their rounds.
    std::vector<std::vector<int>> chipsAfterRounds;
};

class EconomyReport {
public:
    // A new player never plays more rounds than this (a run that pays more than it costs).
    static constexpr int kMaxNewPlayerRounds = 500;
    // Seconds a player spends on the bet scene between two rounds, the only time the jackpot
    // grows: the session player's pace (set the cards and the bet, a second, play).
    static constexpr double kBetSceneSeconds = 2.0;
    static constexpr int kMaxCards = 6;

    explicit EconomyReport(int rounds, RoundRunnerSettings settings = {},
                           double betSceneSeconds = kBetSceneSeconds);

    // What the report measures: every chapter at every bet level with every card count.
    static std::vector<EconomyConfiguration> plan(const std::vector<ChapterData*>& chapters);
    // The chapter a new player starts in (limit level 1), or null.
    static ChapterData* startingChapter(const std::vector<ChapterData*>& chapters);

    // `rounds` rounds of one configuration, each by a player of the chapter's entry level with no
    // power-ups and the chapter's puzzle empty. The jackpot lives on from round to round: it
    // starts at 0, as just after a win, grows while the bet scene is open and falls to 0 on a win.
    EconomyRow measure(ChapterData& chapter, int bet, int cards);
    // `players` new players (100 chips, level 1, the starting power-ups, fresh chapter progress).
    NewPlayerRun newPlayers(ChapterData& chapter, int bet, int cards, int players);
    // The new players of the report: a tenth of `rounds`, at the lowest bet with two cards.
    int newPlayerCount() const;

    // Rows and the new players' run as Markdown tables.
    static std::string markdown(const std::vector<EconomyRow>& rows, int startingChapter,
                                const NewPlayerRun& run);
    // Measures the whole plan in this process and answers its tables.
    std::string markdown(const std::vector<ChapterData*>& chapters);

private:
    void resetChapter(ChapterData& chapter);
    static void resetPlayer(int level, const char* props);
    void openBetScene(ChapterData& chapter);
    int playNewPlayer(ChapterData& chapter, int bet, int cards, double& spent, double& won,
                      double& levelUps, std::vector<int>& chips);

    int _rounds;
    double _betSceneSeconds;
    RoundRunner _runner;
    std::minstd_rand _jackpotGrowth;
};
