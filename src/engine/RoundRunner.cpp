// A player made of code: daubs every cell of the current ball, claims whenever a claim succeeds,
// asks for the next ball when the current one is on no open card, fires a full power-up.
#include "engine/RoundRunner.h"

#include <cmath>
#include <vector>

#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "engine/ResultAwards.h"
#include "framework/base/Clock.h"
#include "framework/platform/SettingsScope.h"
#include "profile/User.h"

RoundRunner::RoundRunner(RoundRunnerSettings settings)
    : _settings(settings), _reaction(settings.reactionSeed) {}

RoundReport RoundRunner::playRound(ChapterData* chapter, int bet, int cards) {
    GameDataManager& engine = *GameDataManager::getInstance();
    engine.setChapterData(chapter);
    engine.setBet(bet);
    engine.setBallNum(cards);
    engine.currentPage = 1;
    engine.resumeGame();
    engine.startPlayGame();
    RoundReport report;
    report.cards = engine.getCardCount();
    _lastBall = nullptr;
    countNewBall(engine, report);
    while (!engine.allCheckersDone && engine.getRemainingSeconds() > 0)
        playBall(engine, report);
    report.allCardsComplete = engine.allCheckersDone;
    for (int card = 0; card < report.cards; ++card)
        report.bingos += engine.checkerBingos[card];
    engine.pauseGame();
    if (_settings.payOut) report.payout = payOut(engine);
    engine.clearData();
    _lastBall = nullptr;
    return report;
}

void RoundRunner::playBall(GameDataManager& engine, RoundReport& report) {
    BingoBall* ball = engine.currentBall.get();
    // Claims made now are credited to this ball, even if its last daub already called the next.
    _ballOfThisStep = report.ballsCalled;
    daubCurrentBall(engine);
    countNewBall(engine, report);
    creditBingoCells(engine, report);
    claimCards(engine, report);
    usePowerUpWhenFull(engine, report);
    // The ball is on no open card (or was already daubed by a power-up): ask for the next one.
    if (engine.currentBall.get() == ball && !engine.hasBallInChecker()) {
        engine.nextBall();
        countNewBall(engine, report);
    }
    const double spread = _settings.reactionSpreadSeconds;
    std::uniform_real_distribution<double> reaction(-spread, spread);
    advanceSeconds(_settings.secondsPerBall + (spread > 0 ? reaction(_reaction) : 0.0));
}

// Like a player's taps: each correct daub is followed by the next-ball request, which draws a
// new ball only once the last open cell of this one is daubed.
void RoundRunner::daubCurrentBall(GameDataManager& engine) {
    if (!engine.currentBall) return;
    const BingoBall& ball = *engine.currentBall;
    std::vector<int> cells;
    for (int i = 0; i < engine.ballNum; ++i) {
        const BingoBall& cell = *engine.checkerBalls[i];
        if (!cell.isDaubed && engine.isCardOpen(i / 25) && cell.sameNumberAs(ball)) {
            cells.push_back(i);
        }
    }
    for (int cell : cells) {
        if (engine.checkBall(cell)) engine.nextBall();
    }
}

// As the play scene does when it first shows a daubed bingo cell: one bingo for its card, with
// the same celebration as a claim.
void RoundRunner::creditBingoCells(GameDataManager& engine, RoundReport& report) {
    for (int i = 0; i < engine.ballNum; ++i) {
        BingoBall& cell = *engine.checkerBalls[i];
        if (cell.kind != 12 || !cell.isDaubed || cell.isShown) continue;
        cell.isShown = true;
        cell.inBingo = true;
        ++engine.checkerBingos[i / 25];
        ++report.bingoCells;
        celebrate(engine, report);
    }
    bool allComplete = true;
    for (int card = 0; card < engine.getCardCount(); ++card) {
        allComplete = allComplete && !engine.isCardOpen(card);
    }
    engine.allCheckersDone = allComplete;
}

void RoundRunner::claimCards(GameDataManager& engine, RoundReport& report) {
    for (int card = 0; card < engine.getCardCount(); ++card) {
        if (!engine.isCardOpen(card)) continue;
        if (engine.countCompletePatterns(card) <= engine.checkerBingos[card]) continue;
        engine.checkAllPossible(card);
        ++report.claims;
        celebrate(engine, report);
    }
}

// The bingo celebration pauses the round clock while it runs.
void RoundRunner::celebrate(GameDataManager& engine, RoundReport& report) {
    if (report.ballsToFirstBingo < 0) report.ballsToFirstBingo = _ballOfThisStep;
    engine.pauseGame();
    advanceSeconds(_settings.secondsPerClaim);
    engine.resumeGame();
}

// Fires the power-up on the first page that still has an open card.
void RoundRunner::usePowerUpWhenFull(GameDataManager& engine, RoundReport& report) {
    if (engine.currentProp == -1 || engine.getChargeProgress() != 100) return;
    for (int card = 0; card < engine.getCardCount(); ++card) {
        if (!engine.isCardOpen(card)) continue;
        engine.currentPage = card / 2 + 1;
        break;
    }
    if (!engine.useProp()) return;
    ++report.powerUpsUsed;
    countNewBall(engine, report);
    creditBingoCells(engine, report);
    claimCards(engine, report);
}

void RoundRunner::countNewBall(GameDataManager& engine, RoundReport& report) {
    if (!engine.currentBall || engine.currentBall == _lastBall) return;
    _lastBall = engine.currentBall;
    ++report.ballsCalled;
}

void RoundRunner::advanceSeconds(double seconds) {
    fw::Clock::advanceMicros(static_cast<int64_t>(std::llround(seconds * 1e6)));
}

// The result screen's payout without the screen: awards and crediting, then every box and piece.
RoundPayout RoundRunner::payOut(GameDataManager& engine) {
    User& user = *User::Instance();
    const int chipsBefore = user.chips, coinsBefore = user.coins, levelBefore = user.level;
    ChapterData* chapter = engine.chapterData.get();
    const int jackpotBefore = chapter != nullptr ? chapter->currentJackpot : 0;
    const bool puzzleDoneBefore = chapter != nullptr && chapter->puzzleAwardYet;
    // The result screen's settlement, split so that the tallies it empties can be read between.
    fw::SettingsScope scope;
    ResultAwards::computePayout(engine);
    RoundPayout payout;
    payout.experience = engine.winXp;
    payout.boxes = engine.winBoxes;
    payout.pieces = engine.winPuzzles;
    payout.jackpotWon = jackpotBefore > 0 && chapter->currentJackpot == 0;
    engine.fillUserData();
    ResultAwards::settleRemaining(engine);
    payout.chips = user.chips - chipsBefore;
    payout.coins = user.coins - coinsBefore;
    payout.levelsGained = user.level - levelBefore;
    if (chapter != nullptr && chapter->puzzleAwardYet && !puzzleDoneBefore) {
        payout.puzzleAward = chapter->puzzleAward;
    }
    return payout;
}
