// A player made of code: daubs every cell of the current ball, claims whenever a claim succeeds,
// asks for the next ball when the current one is on no open card, fires a full power-up.
#include "engine/RoundRunner.h"

#include <algorithm>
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
    beginRound(chapter, bet, cards);
    while (!_engine->isRoundOver())
        playBall();
    return endRound();
}

void RoundRunner::beginRound(ChapterData* chapter, int bet, int cards) {
    _engine = GameDataManager::getInstance();
    _engine->prepareRound(chapter, bet, cards);
    _engine->turnToPage(1);
    _report = RoundReport();
    _report.cards = _engine->getCardCount();
    for (int card = 0; card < std::min(_report.cards, 2); ++card)
        showCard(card, MarkShowing::kDealingIn);
    _engine->startPlayGame();
}

RoundReport RoundRunner::endRound() {
    _report.allCardsComplete = _engine->allCheckersDone;
    _report.ballsCalled = _engine->ballsCalled;
    _report.ballsToFirstBingo = _engine->ballsToFirstBingo;
    for (int card = 0; card < _report.cards; ++card) {
        _report.cardBingos.push_back(_engine->checkerBingos[card]);
        _report.bingos += _engine->checkerBingos[card];
    }
    _engine->finishRound();
    if (_settings.payOut) _report.payout = payOut(*_engine);
    _engine->clearData();
    return _report;
}

void RoundRunner::playBall() {
    BingoBall* ball = _engine->currentBall.get();
    daubCurrentBall();
    claimCards();
    usePowerUpWhenFull();
    // The ball is on no open card (or was already daubed by a power-up): ask for the next one.
    if (_engine->currentBall.get() == ball && !_engine->hasBallInChecker()) pressNext();
    const double spread = _settings.reactionSpreadSeconds;
    std::uniform_real_distribution<double> reaction(-spread, spread);
    advanceSeconds(_settings.secondsPerBall + (spread > 0 ? reaction(_reaction) : 0.0));
}

// A quick player's taps on every open cell of the current ball.
void RoundRunner::daubCurrentBall() {
    if (!_engine->currentBall) return;
    const BingoBall& ball = *_engine->currentBall;
    std::vector<int> cells;
    for (int i = 0; i < _engine->ballNum; ++i) {
        const BingoBall& cell = *_engine->checkerBalls[i];
        if (!cell.isDaubed && _engine->isCardOpen(i / GameDataManager::kCellsPerCard) &&
            cell.sameNumberAs(ball))
            cells.push_back(i);
    }
    for (int cell : cells)
        tapCell(cell);
}

void RoundRunner::tapCell(int cellIndex) {
    _engine->tapCell(cellIndex);
    showCard(cellIndex / GameDataManager::kCellsPerCard);
}

void RoundRunner::pressNext() {
    _engine->pressNextBall();
}

// What the screen's redraw of a card credits: first daubs and bingo cells, celebrated.
void RoundRunner::showCard(int card, MarkShowing marks) {
    const CardNews news = _engine->showCard(card, marks);
    if (!news.bingoCellCredited) return;
    for (const CellNews& cell : news.cells)
        _report.bingoCells += cell.bonusShown && cell.credit.kind == CellKind::kBingo ? 1 : 0;
    celebrate();
}

void RoundRunner::claim(int card) {
    if (_engine->claimBingo(card) != ClaimOutcome::kBingo) return;
    ++_report.claims;
    showCard(card);
    celebrate();
}

// A careful player claims only a card with a pattern waiting.
void RoundRunner::claimCards() {
    for (int card = 0; card < _engine->getCardCount(); ++card) {
        if (!_engine->isCardOpen(card)) continue;
        if (_engine->claimablePatterns(card) > 0) claim(card);
    }
}

// The bingo celebration holds the round clock while it runs.
void RoundRunner::celebrate() {
    ClockHold hold = _engine->holdClock(HoldReason::kCelebration);
    advanceSeconds(_settings.secondsPerClaim);
    hold.giveBack();
}

// Fires the power-up on the first page that still has an open card; the page is shown again.
void RoundRunner::usePowerUpWhenFull() {
    if (_engine->currentProp == -1 || _engine->getChargeProgress() != 100) return;
    int page = 1;
    for (int card = 0; card < _engine->getCardCount(); ++card) {
        if (!_engine->isCardOpen(card)) continue;
        page = card / 2 + 1;
        break;
    }
    _engine->turnToPage(page);
    if (!_engine->useProp()) return;
    ++_report.powerUpsUsed;
    for (int card = 2 * page - 2; card < std::min(2 * page, _engine->getCardCount()); ++card)
        showCard(card);
    claimCards();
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
