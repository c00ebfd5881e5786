// The bingo engine: dealing, ball calling, daubing and its rewards, the round clock, jackpots,
// pattern claims, power-ups and the server-time request, all on the main thread.
#include "engine/GameDataManager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "config/ChapterData.h"
#include "config/ChapterDataFactory.h"
#include "engine/ServerDateText.h"
#include "engine/StarPrize.h"
#include "framework/base/CheckedNumber.h"
#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/Log.h"
#include "framework/platform/HttpClient.h"
#include "framework/platform/SettingsScope.h"
#include "framework/platform/SettingsStore.h"
#include "profile/StringKit.h"
#include "profile/User.h"

namespace {

constexpr std::string_view kLogTag = "GameDataManager";
constexpr int kMaxBonusStars = 5;
constexpr int kCompleteBingos = 3;  // a card is complete with more than this many bingos
constexpr int kDaubBonusPot = 50;
constexpr int kTimeCellSeconds = 10;

// What a daub pays by the cell's kind (index = kind + 1): its experience, and the amount its
// bonus label shows (coins for a coins cell, chips for a chips cell, one of anything else).
struct CellPay {
    int experience;
    int bonusAmount;
};
constexpr CellPay kCellPay[14] = {
    {1, 0},                             // none
    {1, 1},                             // puzzle piece
    {1, 1},                             // star
    {20, 0},                            // experience: 20 instead of the usual 1
    {1, 300}, {1, 10},                  // coins, chips
    {1, 1},   {1, 1},  {1, 1},          // double payout, box, time
    {1, 1},   {1, 1},  {1, 1}, {1, 1},  // never on a cell: the daubing power-ups
    {1, 1},                             // bingo
};
constexpr int kFullCharge = 3;
// A bounded random search gives up after this many draws and takes the first match in order.
constexpr int kMaxRandomTries = 100000;

using Pattern = std::array<int, 5>;

// The thirteen winning patterns of a card, as positions 0..24: corners (with the free centre),
// both diagonals, then every row and column.
constexpr Pattern kCorners = {0, 4, 20, 24, 12};
constexpr Pattern kMainDiagonal = {0, 6, 12, 18, 24};
constexpr Pattern kAntiDiagonal = {4, 8, 12, 16, 20};

constexpr Pattern rowPattern(int row) {
    return {5 * row, 5 * row + 1, 5 * row + 2, 5 * row + 3, 5 * row + 4};
}

constexpr Pattern columnPattern(int column) {
    return {column, column + 5, column + 10, column + 15, column + 20};
}

constexpr std::array<Pattern, 13> kAllPatterns = {
    kCorners,         kMainDiagonal,    kAntiDiagonal,   rowPattern(0),    columnPattern(0),
    rowPattern(1),    columnPattern(1), rowPattern(2),   columnPattern(2), rowPattern(3),
    columnPattern(3), rowPattern(4),    columnPattern(4)};

// Every deal and every ball draw starts from the microsecond part of the current time.
void reseedRandom() {
    srand48(static_cast<long>(fw::Clock::nowMicros() % 1000000));
}

int randomBelow(int bound) {
    return static_cast<int>(static_cast<unsigned long>(lrand48()) %
                            static_cast<unsigned long>(bound));
}

int randomBit() {
    return static_cast<int>(lrand48() & 1);
}

int64_t nowSeconds() {
    return StringKit::getcurrentTimeSceconds();
}

void dispatchEvent(const char* name) {
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name);
}

// Draws random indexes in [start, start + size) until one matches. It never waits for ever:
// without any match it answers -1 at once, and after too many misses it takes the first match.
template <class Matches>
int drawMatchingIndex(int start, int size, Matches matches) {
    int first = -1;
    for (int i = start; i < start + size && first < 0; ++i) {
        if (matches(i)) first = i;
    }
    if (first < 0) return -1;
    for (int tries = 0; tries < kMaxRandomTries; ++tries) {
        const int index = start + randomBelow(size);
        if (matches(index)) return index;
    }
    return first;
}

bool isPropId(int id) {
    return id >= GameDataManager::kFirstPropId && id <= GameDataManager::kLastPropId;
}

bool isBallProp(int id) {
    return id >= idOf(CellKind::kDaubOne) && id <= idOf(CellKind::kDaubFour);
}

// Schemes compare without regard to case ("HTTP://" is an http address).
bool isHttpAddress(const std::string& address) {
    const size_t colon = address.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = address.substr(0, colon);
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https";
}

GameDataManager* g_instance = nullptr;

}  // namespace

int& GameDataManager::headIconNum = User::headIconNum;

const char* const GameDataManager::propShadow[13] = {
    "puzzle_shadow.png", "gem_shadow.png",      "xp_shadow.png",    "coins_shadow.png",
    "chips_shadow.png",  "2xPayout_shadow.png", "box_shadow.png",   "time_shadow.png",
    "ball1_shadow.png",  "ball2_shadow.png",    "ball3_shadow.png", "ball4_shadow.png",
    "bingo_shadow.png"};

// ---- lifecycle -------------------------------------------------------------------------------

GameDataManager* GameDataManager::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new GameDataManager();
        g_instance->initData();
    }
    return g_instance;
}

bool GameDataManager::hasInstance() {
    return g_instance != nullptr;
}

void GameDataManager::destroyInstance() {
    GameDataManager* instance = std::exchange(g_instance, nullptr);
    if (instance != nullptr) instance->release();
}

GameDataManager::~GameDataManager() = default;

void GameDataManager::initData() {
    pendingStarBall = nullptr;
    lastJackpotTime = nowSeconds();
    serverTime = -1;
    chargeLevel = 0;
    noBonusStar = true;
    bingoCount = bet = ballNum = 0;
    calledBalls.clear();
    chapterList.clear();
    allCheckersDone = false;
    endRoundClock();
    payoutMultiple = 1;
    winChips = winCoins = winXp = winPuzzles = winBoxes = 0;
    currentProp = -1;
    loadChapters();
    checkerBingos.fill(0);
    propOffers.fill(0);
}

void GameDataManager::loadChapters() {
    auto* factory = ChapterDataFactory::instance;
    if (factory == nullptr) {
        fw::Log::warning(kLogTag, "no chapter records: the chapter file was not read");
        return;
    }
    for (int sid = 1; sid <= kChapterCount; ++sid) {
        auto* chapter = dynamic_cast<ChapterData*>(factory->createSample(sid));
        if (chapter == nullptr) {
            fw::Log::warning(kLogTag, "no chapter record with sid " + std::to_string(sid));
            continue;
        }
        chapter->initLocalData();
        chapterList.emplace_back(chapter);
    }
}

void GameDataManager::clearData() {
    pendingStarBall = nullptr;
    currentProp = -1;
    allCheckersDone = false;
    endRoundClock();
    bet = 0;
    bingoCount = 0;
    payoutMultiple = 1;
    winChips = winCoins = winXp = winPuzzles = winBoxes = 0;
    chargeLevel = 0;
    checkerBingos.fill(0);
    propOffers.fill(0);
    ballsCalled = 0;
    ballsToFirstBingo = -1;
    currentBall = nullptr;
    calledBalls.clear();
    for (auto& cell : checkerBalls)
        cell = nullptr;
    ballNum = 0;
}

// ---- round set-up and dealing ----------------------------------------------------------------

void GameDataManager::setChapterData(ChapterData* chapter) {
    chapterData = chapter;
    noBonusStar = chapterStars() == 0;
}

void GameDataManager::setBet(int betLevel) {
    bet = betLevel;
}

void GameDataManager::setBallNum(int cards) {
    if (cards < 1 || cards > kMaxCards) {
        fw::Log::warning(kLogTag, "card count out of range: " + std::to_string(cards));
        return;
    }
    ballNum = cards * kCellsPerCard;
    // A new deal is a new round: nothing of the last one's ball count carries over.
    ballsCalled = 0;
    ballsToFirstBingo = -1;
    filledBalls();
}

void GameDataManager::filledBalls() {
    reseedRandom();
    // A new deal replaces every cell, so the weak star pointer must not outlive the old ones.
    pendingStarBall = nullptr;
    for (auto& cell : checkerBalls)
        cell = nullptr;
    dealNumbers();
    for (int card = getCardCount() - 1; card >= 0; --card)
        placeCardBonuses(card);
    placeBonusStar();
}

void GameDataManager::dealNumbers() {
    for (int i = 0; i < ballNum; ++i) {
        BingoBall* cell = BingoBall::create(i % 5, drawColumnNumber(i));
        cell->isDaubed = i % kCellsPerCard == kFreeCell;
        checkerBalls[i] = cell;
    }
}

int GameDataManager::drawColumnNumber(int cellIndex) const {
    const int cardStart = cellIndex / kCellsPerCard * kCellsPerCard;
    const int row = cellIndex % kCellsPerCard / 5;
    const int column = cellIndex % 5;
    for (;;) {
        const int number = 15 * column + randomBelow(15) + 1;
        bool repeated = false;
        for (int above = row - 1; above >= 0 && !repeated; --above) {
            repeated = checkerBalls[cardStart + above * 5 + column]->number == number;
        }
        if (!repeated) return number;
    }
}

void GameDataManager::placeCardBonuses(int card) {
    placeBonus(card, CellKind::kCoins, randomBit() + 1);
    placeBonus(card, CellKind::kPuzzle, puzzleCellsPerCard());
    placeBonus(card, CellKind::kExperience, randomBit() + 1);
    if (randomBelow(10000) > 7000) placeBonus(card, CellKind::kBox, 1);
}

void GameDataManager::placeBonus(int card, CellKind kind, int count) {
    for (int placed = 0; placed < count;) {
        const int position = randomBelow(kCellsPerCard);
        if (position == kFreeCell) continue;
        BingoBall* cell = checkerBalls[card * kCellsPerCard + position];
        if (cell->kind != CellKind::kNone) continue;
        cell->kind = kind;
        ++placed;
    }
}

int GameDataManager::puzzleCellsPerCard() const {
    if (chapterData && chapterData->puzzleCount >= chapterData->puzzlepieces) return 0;
    return std::clamp(bet - 1, 0, 2);
}

void GameDataManager::placeBonusStar() {
    const int stars = chapterStars();
    if (randomBelow(100) >= starChance[stars]) return;
    for (;;) {
        const int drawn = randomBelow(ballNum);
        const int position = drawn % kCellsPerCard;
        if (position == kFreeCell) continue;
        // Without stars the star always goes to the first card, and its number is called early.
        const int card = stars != 0 ? drawn / kCellsPerCard : 0;
        BingoBall* cell = checkerBalls[card * kCellsPerCard + position];
        if (cell->kind != CellKind::kNone) continue;
        cell->kind = CellKind::kStar;
        if (stars == 0) pendingStarBall = cell;
        return;
    }
}

int GameDataManager::chapterStars() const {
    return chapterData ? std::clamp(chapterData->bonusStars, 0, kMaxBonusStars) : 0;
}

// ---- calling balls ---------------------------------------------------------------------------

BingoBall* GameDataManager::createBall() {
    BingoBall* ball = BingoBall::create();
    reseedRandom();
    for (;;) {
        if (drawPendingStar(ball) || drawHelpingBall(ball)) break;
        drawFreeBall(ball);
        if (!isInHistory(*ball)) break;
    }
    appendToHistory(ball);
    return ball;
}

bool GameDataManager::drawPendingStar(BingoBall* ball) {
    if (pendingStarBall == nullptr) return false;
    const bool due = chapterStars() == 0 ? calledBalls.size() == 4 : randomBelow(100) < 10;
    if (!due) return false;
    ball->column = pendingStarBall->column;
    ball->number = pendingStarBall->number;
    pendingStarBall = nullptr;
    return true;
}

// Beginners are helped now and then: the ball is taken from an undaubed cell of their cards.
bool GameDataManager::drawHelpingBall(BingoBall* ball) {
    if (randomBelow(10000) >= 1000 || User::Instance()->level > 5) return false;
    const int index =
        drawMatchingIndex(0, ballNum, [this](int i) { return !checkerBalls[i]->isDaubed; });
    if (index < 0) return false;  // everything is daubed: fall back to the free draw
    ball->column = checkerBalls[index]->column;
    ball->number = checkerBalls[index]->number;
    return true;
}

void GameDataManager::drawFreeBall(BingoBall* ball) const {
    ball->column = randomBelow(5);
    ball->number = randomBelow(15) + 1 + 15 * ball->column;
}

bool GameDataManager::isInHistory(const BingoBall& ball) const {
    return std::any_of(calledBalls.begin(), calledBalls.end(),
                       [&ball](const auto& called) { return called->sameNumberAs(ball); });
}

void GameDataManager::appendToHistory(BingoBall* ball) {
    if (calledBalls.size() >= kHistoryLimit) calledBalls.erase(calledBalls.begin());
    calledBalls.emplace_back(ball);
}

bool GameDataManager::nextBall() {
    if (isPaused && currentBall) return true;
    if (allCardsComplete()) {
        allCheckersDone = true;
        return true;
    }
    if (hasBallInChecker()) return false;
    currentBall = createBall();
    ++ballsCalled;
    return true;
}

bool GameDataManager::hasBallInChecker() const {
    if (!currentBall) return false;
    for (int i = 0; i < ballNum; ++i) {
        const BingoBall& cell = *checkerBalls[i];
        if (!cell.isDaubed && isCardOpen(i / kCellsPerCard) && cell.sameNumberAs(*currentBall)) {
            return true;
        }
    }
    return false;
}

bool GameDataManager::isCardOpen(int card) const {
    return checkerBingos[card] <= kCompleteBingos;
}

bool GameDataManager::allCardsComplete() const {
    for (int card = 0; card < getCardCount(); ++card) {
        if (isCardOpen(card)) return false;
    }
    return true;
}

bool GameDataManager::isCellIndex(int cellIndex) const {
    return cellIndex >= 0 && cellIndex < ballNum;
}

// ---- daubing ---------------------------------------------------------------------------------

bool GameDataManager::checkBall(int cellIndex) {
    if (!isCellIndex(cellIndex)) {
        fw::Log::warning(kLogTag, "tap on a cell that is not dealt: " + std::to_string(cellIndex));
        return false;
    }
    BingoBall* cell = checkerBalls[cellIndex];
    if (isPaused || allCheckersDone || cell->isDaubed) return false;
    if (currentBall && cell->sameNumberAs(*currentBall)) {
        advanceCharge();
        clickRightBall(cell);
        return true;
    }
    cell->isWrong = true;
    return false;
}

// Three correct daubs fill the meter, full stays full, and the daub after a use empties it.
void GameDataManager::advanceCharge() {
    if (chargeLevel != kFullCharge) chargeLevel = (chargeLevel + 1) % 5;
    if (currentProp == -1) chargeLevel = 0;
}

void GameDataManager::clickRightBall(BingoBall* cell) {
    if (cell == nullptr || cell->isDaubed) return;
    cell->isDaubed = true;
    cell->isRewarded = true;
    cell->isWrong = false;
    const CellCredit credit = creditOf(cell->kind);
    if (chapterData) {
        chapterData->bonusPot = fw::saturatingAdd(chapterData->bonusPot, credit.pot);
        chapterData->saveLocalData();
    }
    winXp += credit.experience;
    applyCellKind(cell->kind);
}

void GameDataManager::applyCellKind(CellKind kind) {
    switch (kind) {
        case CellKind::kPuzzle:
            winPuzzles += 1;
            break;
        case CellKind::kStar:
            collectBonusStar();
            break;
        case CellKind::kCoins:
            winCoins += creditOf(kind).bonusAmount;
            break;
        case CellKind::kChips:
            winChips += creditOf(kind).bonusAmount;
            break;
        case CellKind::kDoublePayout:
            payoutMultiple *= 2;
            break;
        case CellKind::kBox:
            winBoxes += 1;
            break;
        case CellKind::kTime:
            addSeconds(kTimeCellSeconds);
            dispatchEvent("addGameTime");
            break;
        default:
            break;
    }
}

CellCredit GameDataManager::creditOf(CellKind kind) {
    const CellPay& pay = kCellPay[idOf(kind) + 1];
    return CellCredit{kind, pay.experience, kDaubBonusPot, pay.bonusAmount};
}

void GameDataManager::collectBonusStar() {
    if (!chapterData) return;
    chapterData->bonusStars = std::min(chapterData->bonusStars + 1, kMaxBonusStars);
    if (chapterData->bonusEndTime == 0) chapterData->SetBonusTime(chapterData->bonustime, true);
    chapterData->saveLocalData();
}

// ---- the round clock -------------------------------------------------------------------------

void GameDataManager::startPlayGame() {
    if (bet == 0 && !chapterData) return;
    if (ballNum == 0) {
        fw::Log::warning(kLogTag, "round started before the cards were dealt");
        return;
    }
    nextBall();
    gameEndTime = roundSeconds[getCardCount() - 1];
    _timeStopped = true;
    _roundRunning = true;
    applyHolds();
    currentProp = randProp();
}

void GameDataManager::endRoundClock() {
    _holds.clear();
    _roundRunning = false;
    _timeStopped = true;
    isPaused = true;
}

// Pausing twice keeps the remainder: the one caller's hold is taken once.
void GameDataManager::pauseGame() {
    if (!_callerHold.isTaken()) _callerHold = holdClock(HoldReason::kCaller);
}

void GameDataManager::resumeGame() {
    _callerHold.giveBack();
}

void GameDataManager::finishRound() {
    if (!_roundOverHold.isTaken()) _roundOverHold = holdClock(HoldReason::kRoundOver);
}

void GameDataManager::continueRound() {
    _roundOverHold.giveBack();
}

ClockHold GameDataManager::holdClock(HoldReason reason) {
    _holds.push_back({++_lastHoldId, reason});
    applyHolds();
    return ClockHold(_lastHoldId);
}

bool GameDataManager::releaseHold(uint64_t id) {
    const auto held = std::find_if(_holds.begin(), _holds.end(),
                                   [id](const Hold& hold) { return hold.id == id; });
    if (held == _holds.end()) return false;
    _holds.erase(held);
    applyHolds();
    return true;
}

bool GameDataManager::isHoldTaken(uint64_t id) const {
    return std::any_of(_holds.begin(), _holds.end(),
                       [id](const Hold& hold) { return hold.id == id; });
}

bool GameDataManager::isHeldFor(HoldReason reason) const {
    return std::any_of(_holds.begin(), _holds.end(),
                       [reason](const Hold& hold) { return hold.reason == reason; });
}

// Play stops with any hold; the round time stops with any hold but the bonus-over popup's.
void GameDataManager::applyHolds() {
    const bool timeStops =
        !_roundRunning || std::any_of(_holds.begin(), _holds.end(), [](const Hold& hold) {
            return hold.reason != HoldReason::kBonusOver;
        });
    if (timeStops != _timeStopped) {
        const int64_t now = nowSeconds();
        gameEndTime = timeStops ? std::max<int64_t>(0, gameEndTime - now) : now + gameEndTime;
        _timeStopped = timeStops;
    }
    isPaused = !_roundRunning || !_holds.empty();
}

int64_t GameDataManager::getRemainingSeconds() const {
    return std::max<int64_t>(0, _timeStopped ? gameEndTime : gameEndTime - nowSeconds());
}

bool GameDataManager::isRoundOver() const {
    return getRemainingSeconds() <= 0 || allCheckersDone;
}

// ---- the round as the screens drive it -------------------------------------------------------

// A new deal starts with the clock stopped and nothing of an earlier round held.
void GameDataManager::prepareRound(ChapterData* chapter, int betLevel, int cards) {
    endRoundClock();
    setChapterData(chapter);
    setBet(betLevel);
    setBallNum(cards);
}

DaubOutcome GameDataManager::tapCell(int cellIndex, bool ballInView) {
    // A daub (the pot, a star and its timer) is saved as one commit.
    fw::SettingsScope scope;
    DaubOutcome outcome;
    if (checkBall(cellIndex)) {
        const int card = cellIndex / kCellsPerCard;
        outcome.daubed = true;
        outcome.credit = creditOf(checkerBalls[cellIndex]->kind);
        outcome.claimable = claimablePatterns(card);
        outcome.ballAdvanced = ballInView && nextBall();
    } else if (!isPaused && hasBallInChecker()) {
        takePenalty();
        outcome.penalty = true;
    }
    return outcome;
}

NextBallOutcome GameDataManager::pressNextBall() {
    if (nextBall()) return NextBallOutcome::kCalled;
    takePenalty();
    return NextBallOutcome::kPenalty;
}

ClaimOutcome GameDataManager::claimBingo(int card) {
    if (isPaused || !isCard(card) || !isCardOpen(card)) return ClaimOutcome::kRefused;
    if (checkAllPossible(card)) return ClaimOutcome::kBingo;
    takePenalty();
    return ClaimOutcome::kPenalty;
}

void GameDataManager::takePenalty() {
    gameEndTime -= kPenaltySeconds;
}

void GameDataManager::addSeconds(int seconds) {
    gameEndTime += seconds;
}

bool GameDataManager::buySeconds(int seconds, int price) {
    User* user = User::Instance();
    if (user->coins < price) return false;
    addSeconds(seconds);
    user->addCoins(-price, "time offer");
    return true;
}

void GameDataManager::turnToPage(int page) {
    currentPage = page;
}

CardNews GameDataManager::showCard(int card, MarkShowing marks) {
    CardNews news;
    if (!isCard(card)) return news;
    for (int position = 0; position < kCellsPerCard; ++position) {
        BingoBall& cell = *checkerBalls[card * kCellsPerCard + position];
        if (!cell.isDaubed || marks == MarkShowing::kHidden)
            showNumberCell(cell, marks, news.cells[position]);
        else if (!cell.inBingo)
            news.bingoCellCredited |= showDaub(card, cell, news.cells[position]);
    }
    return news;
}

// A cell drawn as its number: a wrong tap's shake, and a mark a power-up just placed. A redraw
// shows most cells unchanged, so a flag is only written when it was set.
void GameDataManager::showNumberCell(BingoBall& cell, MarkShowing marks, CellNews& shown) {
    if (cell.isWrong) {
        shown.wrongTap = true;
        cell.isWrong = false;
    }
    if (cell.byProp && marks == MarkShowing::kShown && cell.kind != CellKind::kNone) {
        shown.markPlaced = true;
        cell.byProp = false;
    }
}

// A daub outside a claimed pattern: its first showing and its bonus, once; answers whether a
// bingo cell was counted.
bool GameDataManager::showDaub(int card, BingoBall& cell, CellNews& shown) {
    if (cell.isShown && cell.kind == CellKind::kNone) return false;
    shown.credit = creditOf(cell.kind);
    shown.firstDaub = !cell.isShown;
    if (shown.firstDaub) creditFreeCell(cell);
    cell.isShown = true;
    shown.bonusShown = cell.kind != CellKind::kNone;
    if (cell.kind != CellKind::kBingo) {
        cell.kind = CellKind::kNone;
        return false;
    }
    creditBingoCell(card, cell);
    return true;
}

// Only the free centre reaches the screen unrewarded: it pays like a daub when first shown.
void GameDataManager::creditFreeCell(BingoBall& cell) {
    if (cell.isRewarded) return;
    if (chapterData)
        chapterData->bonusPot = fw::saturatingAdd(chapterData->bonusPot, kDaubBonusPot);
    winXp += 1;
    cell.isRewarded = true;
}

// A bingo cell placed by a power-up counts as one bingo of its card as soon as it is shown
// daubed; the claim's recount counts it too, so it is never counted twice.
void GameDataManager::creditBingoCell(int card, BingoBall& cell) {
    cell.inBingo = true;
    checkerBingos[card] += 1;
    noteBingo();
}

// A card's bingo count rose: the first of the round is noted with the balls called so far.
void GameDataManager::noteBingo() {
    if (ballsToFirstBingo < 0) ballsToFirstBingo = ballsCalled;
    allCheckersDone = allCardsComplete();
}

// ---- the chapter's bonus stars during a round ------------------------------------------------

bool GameDataManager::takeFirstStarTip() {
    if (!noBonusStar || !chapterData || chapterData->bonusStars != 1) return false;
    noBonusStar = false;
    return true;
}

int GameDataManager::payStarPrize() {
    noBonusStar = true;
    return chapterData ? StarPrize::pay(*chapterData) : 0;
}

bool GameDataManager::isBonusOverDue() const {
    return chapterData && chapterData->bonusEndTime < nowSeconds() && !chapterData->requestYet &&
           _roundRunning && !isPaused;
}

void GameDataManager::markBonusOverShown() {
    if (!chapterData) return;
    chapterData->requestYet = true;
    chapterData->saveLocalData();
}

int GameDataManager::bonusExtensionPrice() const {
    return chapterData ? chapterData->bonusPot / 1000 : 0;
}

void GameDataManager::endBonusTimer() {
    if (chapterData) chapterData->bonusEndTime = 0;
}

bool GameDataManager::extendBonusTimer() {
    User* user = User::Instance();
    const int price = bonusExtensionPrice();
    if (!chapterData || user->chips < price) return false;
    // The hour bought is saved with its price.
    fw::SettingsScope scope;
    chapterData->SetBonusTime(kBonusExtensionSeconds, false);
    chapterData->saveLocalData();
    user->addChips(-price, "bonus hour");
    return true;
}

void GameDataManager::dropExpiredBonusStars(ChapterData& chapter) {
    if (chapter.bonusEndTime <= nowSeconds()) chapter.bonusStars = 0;
}

// ---- results, jackpots, helpers --------------------------------------------------------------

void GameDataManager::fillUserData() {
    fw::SettingsScope scope;
    User* user = User::Instance();
    user->addChips(winChips, kRoundAwardCause);
    user->addCoins(winCoins, kRoundAwardCause);
    user->addlevelProcess(winXp, kRoundAwardCause);
}

void GameDataManager::flushChaptersData(int /*unused*/) {
    const int64_t now = nowSeconds();
    if (now <= lastJackpotTime) return;
    for (auto& chapter : chapterList) {
        chapter->currentJackpot = fw::saturatingAdd(chapter->currentJackpot, 2 + randomBit());
        chapter->saveLocalData();
    }
    lastJackpotTime = now;
}

int GameDataManager::getLocalTime() const {
    return static_cast<int>(nowSeconds());
}

std::string GameDataManager::getHeadIconName(int n) {
    return "headIcon_" + std::to_string(n) + ".png";
}

// ---- bingo patterns --------------------------------------------------------------------------

bool GameDataManager::checkRowPossible(int cellIndex) {
    if (!isCellIndex(cellIndex)) return false;
    return checkPattern(cellIndex / kCellsPerCard, rowPattern(cellIndex % kCellsPerCard / 5));
}

bool GameDataManager::checkColumnPossible(int cellIndex) {
    if (!isCellIndex(cellIndex)) return false;
    return checkPattern(cellIndex / kCellsPerCard, columnPattern(cellIndex % 5));
}

bool GameDataManager::checkUpToDownDiagonalPossible(int card) {
    return checkPattern(card, kMainDiagonal);
}

bool GameDataManager::checkDownToUpDiagonalPossible(int card) {
    return checkPattern(card, kAntiDiagonal);
}

bool GameDataManager::checkVertexPossible(int card) {
    return checkPattern(card, kCorners);
}

bool GameDataManager::checkAllPossible(int card) {
    if (!isCard(card)) return false;
    int total = 0;
    for (const Pattern& pattern : kAllPatterns)
        total += checkPattern(card, pattern) ? 1 : 0;
    markDaubedBingoCells(card);
    total += countDaubedBingoCells(card);
    if (total <= checkerBingos[card]) return false;
    checkerBingos[card] = total;
    noteBingo();
    return true;
}

int GameDataManager::countCompletePatterns(int card) const {
    if (!isCard(card)) return 0;
    const int lines = static_cast<int>(std::count_if(
        kAllPatterns.begin(), kAllPatterns.end(),
        [this, card](const Pattern& pattern) { return isPatternComplete(card, pattern); }));
    return lines + countDaubedBingoCells(card);
}

int GameDataManager::claimablePatterns(int card) const {
    return isCard(card) ? std::max(0, countCompletePatterns(card) - checkerBingos[card]) : 0;
}

bool GameDataManager::isCard(int card) const {
    return card >= 0 && card < getCardCount();
}

bool GameDataManager::checkPattern(int card, const Pattern& positions) {
    if (!isCard(card) || !isPatternComplete(card, positions)) return false;
    for (int position : positions)
        checkerBalls[card * kCellsPerCard + position]->inBingo = true;
    return true;
}

bool GameDataManager::isPatternComplete(int card, const Pattern& positions) const {
    return std::all_of(positions.begin(), positions.end(), [this, card](int position) {
        return checkerBalls[card * kCellsPerCard + position]->isDaubed;
    });
}

// A daubed cell of the bingo power-up is worth one bingo of its own.
int GameDataManager::countDaubedBingoCells(int card) const {
    int count = 0;
    for (int position = 0; position < kCellsPerCard; ++position) {
        const BingoBall& cell = *checkerBalls[card * kCellsPerCard + position];
        count += cell.kind == CellKind::kBingo && cell.isDaubed ? 1 : 0;
    }
    return count;
}

void GameDataManager::markDaubedBingoCells(int card) {
    for (int position = 0; position < kCellsPerCard; ++position) {
        BingoBall& cell = *checkerBalls[card * kCellsPerCard + position];
        if (cell.kind == CellKind::kBingo && cell.isDaubed) cell.inBingo = true;
    }
}

// ---- power-ups -------------------------------------------------------------------------------

int GameDataManager::getChargeProgress() const {
    return chargeLevel * 100 / 3;
}

int GameDataManager::randProp() {
    if (User::Instance()->getProp() <= 0) return -1;
    std::array<int, 3> slots{};
    for (int& slot : slots)
        slot = drawOfferCandidate();
    const int id = slots[randomBelow(3)];
    ++propOffers[id - kFirstPropId];
    return id;
}

// Items in stock are offered in turn: the least offered first, and the one on offer now only
// again when nothing else is left. The loop ends: a least-offered item in stock passes every
// test once the count of the item on offer, raised at each tie, has passed the others.
int GameDataManager::drawOfferCandidate() {
    User* user = User::Instance();
    for (;;) {
        const int id = kFirstPropId + randomBelow(11);
        if (user->getProp(id) <= 0) continue;
        const int offers = propOffers[id - kFirstPropId];
        if (offers > 0 && hasLessOfferedPropInStock(offers)) continue;
        if (isPropId(currentProp) && propOffers[currentProp - kFirstPropId] == offers) {
            ++propOffers[currentProp - kFirstPropId];
            if (hasAnyOtherPropInStock(currentProp)) continue;
        }
        return id;
    }
}

bool GameDataManager::hasLessOfferedPropInStock(int offers) const {
    User* user = User::Instance();
    for (int id = kFirstPropId; id <= kLastPropId; ++id) {
        if (propOffers[id - kFirstPropId] < offers && user->getProp(id) > 0) return true;
    }
    return false;
}

bool GameDataManager::hasAnyOtherPropInStock(int exceptId) const {
    User* user = User::Instance();
    for (int id = kFirstPropId; id <= kLastPropId; ++id) {
        if (id != exceptId && user->getProp(id) > 0) return true;
    }
    return false;
}

// Only a full meter fires, so a tap on the button and the automatic use at the end of the fill
// animation make one use between them: the first one empties the meter for the other.
bool GameDataManager::useProp() {
    if (!isPropId(currentProp) || chargeLevel != kFullCharge) return false;
    // The daubs it makes and the stock it takes are one commit.
    fw::SettingsScope scope;
    const int start = (currentPage - 1) * kCellsPerPage;
    const int size = std::min(ballNum - start, kCellsPerPage);
    const int needed = isBallProp(currentProp) ? currentProp - idOf(CellKind::kTime) : 1;
    if (start < 0 || size <= 0 || countPropTargets(start, size) < needed) return false;
    chargeLevel = 4;
    if (isBallProp(currentProp)) {
        for (int daubed = 0; daubed < needed; ++daubed)
            daubWithBallProp(drawPropTarget(start, size));
    } else {
        placePropBonus(drawPropTarget(start, size));
    }
    finishPropUse();
    return true;
}

// Bonus power-ups need a plain cell; the bingo cell may replace a bonus; all need an undaubed
// cell on a card that still takes taps.
bool GameDataManager::canUsePropOn(int cellIndex) const {
    const BingoBall& cell = *checkerBalls[cellIndex];
    if (!isCardOpen(cellIndex / kCellsPerCard) || cell.isDaubed) return false;
    return isBallProp(currentProp) || currentProp == idOf(CellKind::kBingo) ||
           cell.kind == CellKind::kNone;
}

int GameDataManager::countPropTargets(int start, int size) const {
    int count = 0;
    for (int i = start; i < start + size; ++i)
        count += canUsePropOn(i) ? 1 : 0;
    return count;
}

int GameDataManager::drawPropTarget(int start, int size) {
    return drawMatchingIndex(start, size, [this](int i) { return canUsePropOn(i); });
}

void GameDataManager::placePropBonus(int cellIndex) {
    BingoBall* cell = checkerBalls[cellIndex];
    cell->kind = cellKindOf(currentProp);
    cell->byProp = true;
}

void GameDataManager::daubWithBallProp(int cellIndex) {
    BingoBall* cell = checkerBalls[cellIndex];
    calledBalls.emplace_back(cell);
    clickRightBall(cell);
    if (currentBall && cell->sameNumberAs(*currentBall)) {
        nextBall();
        dispatchEvent("updateBingoBall");
    }
    cell->byProp = true;
}

void GameDataManager::finishPropUse() {
    User::Instance()->useProp(currentProp);
    currentProp = randProp();
}

// ---- server time -----------------------------------------------------------------------------

void GameDataManager::getSpecialBonusTime() {
    std::string host = serverTimeHost;
    if (!isHttpAddress(host)) {
        failServerTime(host.empty() ? "no server-time host is set"
                                    : "not an http address: " + host);
        return;
    }
    while (host.ends_with('/'))
        host.pop_back();
    fw::HttpRequest request;
    request.url = host + kServerTimePath;
    request.tag = "special bonus";
    // The reply may come after the engine is gone (only in tests): look it up, never capture it.
    request.callback = [](const fw::HttpResponse& response) {
        if (hasInstance()) getInstance()->onServerTimeReply(response);
    };
    fw::HttpClient::getInstance()->send(std::move(request));
}

void GameDataManager::onServerTimeReply(const fw::HttpResponse& response) {
    if (!response.succeeded) {
        failServerTime(response.error);
        return;
    }
    const std::string body(response.body.begin(), response.body.end());
    // A reply that is not the date-time text (an error page, garbage) is no answer at all.
    if (!ServerDateText::matches(body)) {
        failServerTime("the reply is not a date and time");
        return;
    }
    serverTime = StringKit::getTimeWithFormatNNMMDDHHMMSS(body);
    dispatchEvent("freshServerTime");
}

void GameDataManager::failServerTime(const std::string& why) {
    serverTime = -1;
    fw::Log::info(kLogTag, "server time unknown: " + why);
}
