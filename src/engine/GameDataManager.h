// The bingo engine: the state of the round in progress (cards, balls, clock, power-up offer,
// tallies, bingos per card), the twelve working chapter records and the server time. No drawing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/BingoBall.h"
#include "engine/CardView.h"
#include "engine/CellKind.h"
#include "engine/ClockHold.h"
#include "engine/OddsTable.h"
#include "engine/RoundOutcomes.h"
#include "framework/base/Ref.h"
#include "framework/base/RefPtr.h"

class ChapterData;
namespace fw {
struct HttpResponse;
}

class GameDataManager : public fw::Ref {
public:
    static constexpr int kMaxCards = 6;
    // The wallet journal's cause of a round's settlement.
    static constexpr const char* kRoundAwardCause = "round award";
    static constexpr int kCellsPerCard = CardView::kCellsPerCard;
    static constexpr int kCellsPerPage = 50;
    static constexpr int kFreeCell = 12;
    static constexpr int kChapterCount = 12;
    static constexpr int kHistoryLimit = 31;
    static constexpr int kFirstPropId = 2;
    static constexpr int kLastPropId = 12;
    // Seconds a wrong tap, a next-ball press on an open ball or an empty claim costs.
    static constexpr int kPenaltySeconds = 3;
    // The bonus-over popup extends the chapter's bonus timer by this for a thousandth of the pot.
    static constexpr int kBonusExtensionSeconds = 3600;
    // Round length in seconds by card count (index = cards - 1).
    static constexpr int roundSeconds[kMaxCards] = {60, 75, 90, 105, 120, 135};
    // Percent chance of a bonus star in a deal, by the chapter's collected stars (capped at 5).
    static constexpr int starChance[6] = {100, 50, 25, 10, 1, 0};
    // The server-time host of this run ("http://host[:port]"), from the host's settings; no
    // host is built in, and none is kept in the player's store.
    inline static std::string serverTimeHost;
    // The odds the game ships with, handed over by the shell at start-up (empty without).
    inline static OddsTable odds;
    static constexpr const char* kServerTimePath = "/cgi-bin/cgi_svrtime";

    static GameDataManager* getInstance();
    static bool hasInstance();
    // Frees the engine; only tests and the end of the process do this.
    static void destroyInstance();

    void initData();
    void clearData();

    // Round set-up, in this order: the deal reads the chapter and the bet.
    void setChapterData(ChapterData* chapter);
    void setBet(int betLevel);
    void setBallNum(int cards);
    void filledBalls();

    // Balls and daubs.
    void startPlayGame();
    BingoBall* createBall();
    bool nextBall();
    bool hasBallInChecker() const;
    bool checkBall(int cellIndex);
    void clickRightBall(BingoBall* cell);

    // The round clock. pauseGame and resumeGame are one hold for one caller; every other
    // reason to stop the round takes a hold of its own, and the clock runs only while none is.
    void pauseGame();
    void resumeGame();
    ClockHold holdClock(HoldReason reason);
    // The round's end stops it until bought time goes on with it, or clearData ends it.
    void finishRound();
    void continueRound();
    bool isHeldFor(HoldReason reason) const;
    // Seconds of round time left: the remainder while stopped, else until the end second.
    int64_t getRemainingSeconds() const;
    // The round's time is up or every card is complete.
    bool isRoundOver() const;

    // The round as the play screen and the code player drive it; the screen presents answers.
    // Deals a round: chapter, bet level and card count, in the order the deal needs.
    void prepareRound(ChapterData* chapter, int betLevel, int cards);
    // A tap on a cell: the daub and its credit, then the next ball unless the called ball is
    // still on its way onto the screen; or the penalty of a wrong tap on an open ball.
    DaubOutcome tapCell(int cellIndex, bool ballInView = true);
    // The next-ball button: a new ball, or the penalty while the ball is still open.
    NextBallOutcome pressNextBall();
    // The BINGO button of a card: the claim, or the penalty when it takes nothing new.
    ClaimOutcome claimBingo(int card);
    void takePenalty();
    // Round time added (while stopped, to the remainder).
    void addSeconds(int seconds);
    // Bought round time; false (nothing bought) with fewer coins than `price`.
    bool buySeconds(int seconds, int price);
    // The card page on screen, where power-ups act.
    void turnToPage(int page);
    // What a redraw of `card` shows for the first time, marked shown so that each plays once;
    // a daub shown first credits the free centre, a bingo cell shown counts one bingo.
    CardNews showCard(int card, MarkShowing marks);
    // The read-only view of a dealt card (0 .. cards - 1) that the card drawing reads.
    CardView cardView(int card) const {
        return CardView(*this, card, &checkerBalls[card * kCellsPerCard], checkerBingos[card],
                        isCardOpen(card));
    }
    // What a cell of this kind pays when daubed.
    static CellCredit creditOf(CellKind kind);

    // The chapter's bonus stars during a round.
    // True once, when the round's first star came to a chapter that had none: show the tip.
    bool takeFirstStarTip();
    // Pays the chapter's pot in coins and starts its star cycle again; answers the coins paid.
    int payStarPrize();
    // The chapter's bonus timer ran out while the round runs and the popup was not shown for it.
    bool isBonusOverDue() const;
    // The bonus-over popup is shown once per timer: remembered and saved.
    void markBonusOverShown();
    int bonusExtensionPrice() const;
    void endBonusTimer();
    // One more hour of the bonus timer for the price in chips; false with too few chips.
    bool extendBonusTimer();
    // Stars left on a chapter whose timer has run out are dropped (in memory) when the round ends.
    static void dropExpiredBonusStars(ChapterData& chapter);

    // Results, chapters and small helpers.
    void fillUserData();
    void flushChaptersData(int unused);
    int getLocalTime() const;
    static std::string getHeadIconName(int n);
    int getCardCount() const { return ballNum / kCellsPerCard; }
    // A card takes daubs, holds the ball and takes power-ups until it has more than 3 bingos.
    bool isCardOpen(int card) const;

    // Bingo patterns; every test marks the cells of a complete pattern.
    bool checkRowPossible(int cellIndex);
    bool checkColumnPossible(int cellIndex);
    bool checkUpToDownDiagonalPossible(int card);
    bool checkDownToUpDiagonalPossible(int card);
    bool checkVertexPossible(int card);
    bool checkAllPossible(int card);
    // The recount of a claim without marking anything: what checkAllPossible would store.
    int countCompletePatterns(int card) const;
    // Patterns complete on the card that a claim would take now (0 when a claim would fail).
    int claimablePatterns(int card) const;

    // Power-ups and the charge meter.
    int getChargeProgress() const;
    int randProp();
    // Uses the offered power-up on the shown page when the meter is full; false when nothing is
    // offered, the meter is not full, or the page holds no cell it can use (then the offer and
    // the full meter stay as they were).
    bool useProp();

    // Server time: one GET to the configured host; the reply arrives on the main thread.
    void getSpecialBonusTime();
    void onServerTimeReply(const fw::HttpResponse& response);

    // How many head icon pictures exist; the same number as the profile's, saved with it.
    static int& headIconNum;
    static const char* const propShadow[13];

    int bet = 0;
    int ballNum = 0;
    int currentPage = 0;
    int64_t lastJackpotTime = 0;
    std::vector<fw::RefPtr<BingoBall>> calledBalls;
    int chargeLevel = 0;
    BingoBall* pendingStarBall = nullptr;  // weak: the cell is owned by checkerBalls
    std::array<int, 11> propOffers{};      // index = power-up id - 2
    std::vector<fw::RefPtr<ChapterData>> chapterList;
    fw::RefPtr<BingoBall> currentBall;
    std::array<fw::RefPtr<BingoBall>, kMaxCards * kCellsPerCard> checkerBalls;
    fw::RefPtr<ChapterData> chapterData;
    bool allCheckersDone = false;
    // The round clock: an end second while the time runs, else the remaining seconds.
    int64_t gameEndTime = 0;
    // Play stands (taps refused): before the start, after the end, while any hold is taken.
    // Kept by the engine from its holds; read it, never set it.
    bool isPaused = false;
    int serverTime = 0;
    bool noBonusStar = false;
    int currentProp = 0;
    int winChips = 0;
    int winCoins = 0;
    int winXp = 0;
    int winPuzzles = 0;
    int payoutMultiple = 0;
    int winBoxes = 0;
    int bingoCount = 0;
    std::array<int, kMaxCards> checkerBingos{};
    // Balls called in this round, and how many had been called when its first bingo was
    // credited (a claim or a bingo cell; -1 before one).
    int ballsCalled = 0;
    int ballsToFirstBingo = -1;

private:
    GameDataManager() = default;
    ~GameDataManager() override;

    void loadChapters();
    // The chapter's collected bonus stars, 0..5 (0 without a chapter).
    int chapterStars() const;

    // Dealing.
    void dealNumbers();
    int drawColumnNumber(int cellIndex) const;
    void placeCardBonuses(int card);
    void placeBonus(int card, CellKind kind, int count);
    void placeBonusStar();
    int puzzleCellsPerCard() const;

    // Drawing a ball.
    bool drawPendingStar(BingoBall* ball);
    bool drawHelpingBall(BingoBall* ball);
    void drawFreeBall(BingoBall* ball) const;
    bool isInHistory(const BingoBall& ball) const;
    void appendToHistory(BingoBall* ball);

    // Daubing.
    void advanceCharge();
    void applyCellKind(CellKind kind);
    void collectBonusStar();
    bool allCardsComplete() const;
    bool isCellIndex(int cellIndex) const;
    bool isCard(int card) const;

    // Patterns.
    bool checkPattern(int card, const std::array<int, 5>& positions);
    bool isPatternComplete(int card, const std::array<int, 5>& positions) const;
    int countDaubedBingoCells(int card) const;
    void markDaubedBingoCells(int card);

    // Power-ups.
    bool hasAnyOtherPropInStock(int exceptId) const;
    bool hasLessOfferedPropInStock(int offers) const;
    int drawOfferCandidate();
    bool canUsePropOn(int cellIndex) const;
    int countPropTargets(int start, int size) const;
    int drawPropTarget(int start, int size);
    void placePropBonus(int cellIndex);
    void daubWithBallProp(int cellIndex);
    void finishPropUse();

    void failServerTime(const std::string& why);

    // Holds on the round clock.
    friend class ClockHold;
    bool releaseHold(uint64_t id);
    bool isHoldTaken(uint64_t id) const;
    // Brings isPaused and the clock's form (end second or remainder) in line with the holds.
    void applyHolds();
    // Drops every hold; the clock stands until the next round starts.
    void endRoundClock();
    static void showNumberCell(BingoBall& cell, MarkShowing marks, CellNews& shown);
    bool showDaub(int card, BingoBall& cell, CellNews& shown);
    void creditFreeCell(BingoBall& cell);
    void creditBingoCell(int card, BingoBall& cell);
    void noteBingo();

    struct Hold {
        uint64_t id;
        HoldReason reason;
    };
    std::vector<Hold> _holds;
    uint64_t _lastHoldId = 0;
    ClockHold _callerHold;
    ClockHold _roundOverHold;
    // The round's clock has been started (startPlayGame) and not ended by clearData.
    bool _roundRunning = false;
    // gameEndTime holds the remaining seconds rather than an end second.
    bool _timeStopped = true;
};
