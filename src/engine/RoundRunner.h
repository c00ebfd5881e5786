// A player made of code, for tests and benchmarks: it plays whole rounds against the engine
// through its public operations, on the virtual clock, the way a quick and careful player would.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/RoundOutcomes.h"

class ChapterData;
class GameDataManager;

struct RoundRunnerSettings {
    // Time between two balls: about the ball animation plus the player's reaction.
    double secondsPerBall = 1.5;
    // A reaction varies: each ball's time is spread evenly by up to this much either way, which
    // also spreads the microseconds the engine reseeds its draws from.
    double reactionSpreadSeconds = 0.25;
    // The celebration of a bingo; the engine is paused meanwhile, so it costs no round time.
    double secondsPerClaim = 2.0;
    unsigned reactionSeed = 1;
    // Pays the round out at its end as the result screen does (awards, crediting, boxes and
    // pieces) and reports it; off, the round's tallies are dropped.
    bool payOut = false;
};

// What a paid-out round gave the player; chips and coins are the profile's gains, boxes and the
// completed puzzle included. Level-up awards are not in them: the level-up prompt pays those.
struct RoundPayout {
    int chips = 0;
    int coins = 0;
    int experience = 0;
    int boxes = 0;
    int pieces = 0;
    int levelsGained = 0;
    // The chips of a puzzle the round completed (in `chips` too), paid once in a chapter.
    int puzzleAward = 0;
    bool jackpotWon = false;
};

struct RoundReport {
    int cards = 0;
    int ballsCalled = 0;
    // Balls called when the first bingo was credited (a claim or a bingo cell; the daub that
    // completed a pattern has already called the next ball), -1 when the round had none.
    int ballsToFirstBingo = -1;
    int bingos = 0;
    // Each card's bingos, in card order.
    std::vector<int> cardBingos;
    int claims = 0;
    // Daubed bingo cells of the power-up, each credited as one bingo without a claim.
    int bingoCells = 0;
    int powerUpsUsed = 0;
    bool allCardsComplete = false;
    RoundPayout payout;
};

class RoundRunner {
public:
    explicit RoundRunner(RoundRunnerSettings settings = {});

    // Configures a round (chapter, bet level, cards), plays it until its time runs out or every
    // card is complete, then clears the round. The virtual clock must be in use.
    RoundReport playRound(ChapterData* chapter, int bet, int cards);

    // The same round one action at a time, through the engine operations the play screen
    // calls: set up and shown (the first page's cards appear), the clock started.
    void beginRound(ChapterData* chapter, int bet, int cards);
    // A tap on a cell; a daub asks for the next ball, and the cell's card is shown again.
    void tapCell(int cellIndex);
    // The BINGO button of a card.
    void claim(int card);
    // The next-ball button.
    void pressNext();
    // Ends the round: reported, paid out when the settings say so, and cleared.
    RoundReport endRound();

private:
    void playBall();
    void daubCurrentBall();
    void showCard(int card, MarkShowing marks = MarkShowing::kShown);
    void celebrate();
    void claimCards();
    void usePowerUpWhenFull();
    void advanceSeconds(double seconds);
    static RoundPayout payOut(GameDataManager& engine);

    RoundRunnerSettings _settings;
    std::minstd_rand _reaction;
    GameDataManager* _engine = nullptr;
    RoundReport _report;
};
