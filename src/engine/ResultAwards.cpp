// The payout rules of a finished round: card awards, jackpot, multiple, boxes and pieces.
#include "engine/ResultAwards.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "framework/base/CheckedNumber.h"
#include "framework/base/Log.h"
#include "framework/platform/SettingsScope.h"
#include "profile/User.h"

namespace {

// Turns the bingos, boxes and puzzle pieces of a finished round into chips, coins and chapter
// progress. settleRound has computePayout raise the engine's tallies in place and then credits
// them to the profile. Boxes and pieces follow either one at a time (openNextBox with payBox,
// layPiece) or all at once through settleRemaining. Both ways count down the same winBoxes and
// winPuzzles, so switching midway pays only what is still counted. The class holds no state;
// everything lives in the engine, the chapter and the user.
constexpr const char* kLogTag = "ResultAwards";
constexpr int kHighestPlainRow = 3;
constexpr int kBlackoutBingos = 4;
constexpr long kBoxDrawRange = 10000;
constexpr long kBoxCoinChances = 7000;  // r <= 7000: 7001 chances of coins in 10000

// lrand48 never returns a negative number, so a remainder by n lies in 0 .. n - 1.
long freshRandom() {
    return lrand48();
}

// The award row of a card that does not win the jackpot by its bet.
int awardRow(const ChapterData& chapter, int bet, int bingos) {
    // blackoutbet serves both as the lowest bet level for a blackout and as its row number. If it
    // is 4, five bingos at bet 4 give row 4, while at bet 3 they are capped to row 3.
    if (bet >= chapter.blackoutbet && bingos >= kBlackoutBingos) return chapter.blackoutbet;
    return std::min(bingos, kHighestPlainRow);
}

// Rows count from 1, and both lists must hold the row because payCard reads both at row - 1.
bool hasRow(const ChapterData& chapter, int row) {
    return row >= 1 && row <= static_cast<int>(chapter.gemAward.size()) &&
           row <= static_cast<int>(chapter.coinAward.size());
}

}  // namespace

ResultAwards::CardPayout ResultAwards::payCard(const ChapterData& chapter, int bet, int bingos,
                                               int jackpotValue) {
    CardPayout payout;
    if (bingos <= 0) return payout;
    // Bet levels count from 1; this guards bets[bet - 1] below and also comes before the jackpot
    // test.
    if (bet < 1 || bet > static_cast<int>(chapter.bets.size())) {
        fw::Log::warning(kLogTag, "bet level " + std::to_string(bet) + " is not in the chapter");
        return payout;
    }
    // The jackpot replaces the award row and is not scaled by the bet's multiplier.
    if (winsJackpot(chapter, bet, bingos)) {
        payout.jackpot = true;
        payout.chips = jackpotValue;
        return payout;
    }
    const int row = awardRow(chapter, bet, bingos);
    if (!hasRow(chapter, row)) {
        fw::Log::warning(kLogTag, "award row " + std::to_string(row) + " is not in the chapter");
        return payout;
    }
    // With bets {1, 2, 5}, bet level 2 gives multiplier 2, so a row of 30 chips pays 60.
    const int multiplier = chapter.bets[bet - 1];
    payout.chips = fw::saturatingMultiply(multiplier, chapter.gemAward[row - 1]);
    payout.coins = fw::saturatingMultiply(multiplier, chapter.coinAward[row - 1]);
    return payout;
}

bool ResultAwards::winsJackpot(const ChapterData& chapter, int bet, int bingos) {
    if (bingos <= 0) return false;
    return (bet >= chapter.jackpotbet && bingos >= kBlackoutBingos) ||
           awardRow(chapter, bet, bingos) == chapter.jackpotbet;
}

bool ResultAwards::paysBlackout(const ChapterData& chapter, int bet, int bingos) {
    // The jackpot takes precedence, so a card never counts as both.
    return bet >= chapter.blackoutbet && bingos >= kBlackoutBingos &&
           !winsJackpot(chapter, bet, bingos);
}

int ResultAwards::computePayout(GameDataManager& engine) {
    ChapterData* chapter = engine.chapterData.get();
    bool jackpotWon = false;
    if (chapter != nullptr) {
        // Read once before the loop: each winning card gets the full pot, so two winners of a pot
        // of 500 add 1000 chips. The pot is emptied only afterwards.
        const int jackpotValue = chapter->currentJackpot;
        for (int card = 0; card < engine.getCardCount(); ++card) {
            const CardPayout payout =
                payCard(*chapter, engine.bet, engine.checkerBingos[card], jackpotValue);
            engine.winChips = fw::saturatingAdd(engine.winChips, payout.chips);
            engine.winCoins = fw::saturatingAdd(engine.winCoins, payout.coins);
            jackpotWon = jackpotWon || payout.jackpot;
        }
        if (jackpotWon) {
            chapter->currentJackpot = 0;
            chapter->saveLocalData();
        }
    }
    // The multiple applies to the whole tallies, including what was there before the cards'
    // awards, and a multiple of 0 leaves nothing. A second call would multiply again, so this runs
    // once per round.
    engine.winXp = fw::saturatingMultiply(engine.winXp, engine.payoutMultiple);
    engine.winChips = fw::saturatingMultiply(engine.winChips, engine.payoutMultiple);
    engine.winCoins = fw::saturatingMultiply(engine.winCoins, engine.payoutMultiple);
    int roundBingos = 0;
    for (int bingos : engine.checkerBingos)
        roundBingos = fw::saturatingAdd(roundBingos, bingos);
    engine.bingoCount = fw::saturatingAdd(engine.bingoCount, roundBingos);
    countRound(engine, roundBingos);
    return engine.bingoCount;
}

// The player's statistics of the round: its cards, bingos and the balls to its first bingo,
// beside what the odds table expects of that configuration.
void ResultAwards::countRound(GameDataManager& engine, int bingos) {
    const ChapterData* chapter = engine.chapterData.get();
    const RoundOdds* odds =
        chapter == nullptr
            ? nullptr
            : GameDataManager::odds.find(chapter->getSid(), engine.bet, engine.getCardCount());
    // An expected value of -1 stands for a configuration without a row in the odds table.
    User::Instance()->stats.countRound(engine.getCardCount(), bingos, engine.ballsToFirstBingo,
                                       odds != nullptr ? odds->ballsToFirstBingo : -1.0);
}

ResultAwards::BoxPrize ResultAwards::drawBoxPrize() {
    BoxPrize prize;
    if (freshRandom() % kBoxDrawRange <= kBoxCoinChances) {
        // The remainder is 0 to 1000, so a second draw of 250 pays 1050 coins.
        prize.coins = 800 + static_cast<int>(freshRandom() % 1001);
    } else {
        prize.chips = 5 + static_cast<int>(freshRandom() % 6);
    }
    return prize;
}

int ResultAwards::settleRound(GameDataManager& engine) {
    // The scope spans both steps, so the emptied jackpot and the credited winnings are saved
    // together. The payout comes first because the tallies must be final before they are credited.
    fw::SettingsScope scope;
    const int bingos = computePayout(engine);
    engine.fillUserData();
    return bingos;
}

void ResultAwards::payBox(const BoxPrize& prize) {
    fw::SettingsScope scope;
    User* user = User::Instance();
    user->addChips(prize.chips, "box");
    user->addCoins(prize.coins, "box");
}

void ResultAwards::applyPuzzlePiece(ChapterData& chapter) {
    chapter.puzzleCount += 1;
    // Beyond the total a piece only raises the count. With a total of 9, the step from 8 to 9
    // draws an index and pays the award; the step from 9 to 10 does neither.
    if (chapter.puzzleCount > chapter.puzzlepieces) return;
    chapter.randPuzzlepiecesIndex();
    if (chapter.puzzleCount == chapter.puzzlepieces) {
        User::Instance()->addChips(chapter.puzzleAward, kPuzzleCause);
        chapter.puzzleAwardYet = true;
    }
}

void ResultAwards::settleRemaining(GameDataManager& engine) {
    fw::SettingsScope scope;
    // Boxes need no chapter, so they are paid before the null check.
    for (; engine.winBoxes > 0; --engine.winBoxes)
        payBox(drawBoxPrize());
    ChapterData* chapter = engine.chapterData.get();
    if (chapter == nullptr) return;
    // Noted before the loop, which brings winPuzzles down to 0.
    const bool piecesPaid = engine.winPuzzles > 0;
    for (; engine.winPuzzles > 0; --engine.winPuzzles)
        applyPuzzlePiece(*chapter);
    if (piecesPaid) chapter->saveLocalData();
}

int ResultAwards::takeShown(GameDataManager& engine, Tally tally) {
    int& shown = tally == Tally::kChips   ? engine.winChips
                 : tally == Tally::kCoins ? engine.winCoins
                                          : engine.winXp;
    // Clears the engine's own field through the reference, so a second call for the same tally
    // answers 0.
    return std::exchange(shown, 0);
}

ResultAwards::BoxPrize ResultAwards::openNextBox(GameDataManager& engine) {
    const BoxPrize prize = drawBoxPrize();
    // The box leaves the count before it is paid, so settleRemaining will not pay it again; the
    // caller must hand the prize to payBox. The count is not checked here, so call this only while
    // winBoxes is above 0.
    engine.winBoxes -= 1;
    return prize;
}

// Unlike applyPuzzlePiece, this saves at once and pays no award when the total is reached; that is
// left to payCompletedPuzzle.
void ResultAwards::layPiece(GameDataManager& engine, ChapterData& chapter) {
    chapter.puzzleCount += 1;
    chapter.randPuzzlepiecesIndex();
    chapter.saveLocalData();
    engine.winPuzzles -= 1;
}

void ResultAwards::markPuzzleComplete(ChapterData& chapter) {
    chapter.puzzleAwardYet = true;
}

void ResultAwards::payCompletedPuzzle(ChapterData& chapter) {
    fw::SettingsScope scope;
    // Lifting the count past the total makes applyPuzzlePiece return early for later pieces, so
    // the award is not paid twice.
    chapter.puzzleCount += 1;
    chapter.saveLocalData();
    User::Instance()->addChips(chapter.puzzleAward, kPuzzleCause);
}
