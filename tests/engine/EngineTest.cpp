// The fixture of the engine tests: chapters, a fresh engine and board helpers, and the check
// that a deal is sound.
#include "EngineTest.h"

#include <algorithm>
#include <cmath>

#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "profile/StringKit.h"
#include "support/TestChapters.h"

void EngineTest::SetUp() {
    // The base fixture is set up first and the chapters are registered before the engine is
    // fetched, since chapter() and the tests read engine->chapterList at once.
    FrameworkTest::SetUp();
    fwtest::addTestChapters();
    engine = GameDataManager::getInstance();
}

void EngineTest::deal(int cards, int bet, int stars) {
    chapter()->bonusStars = stars;
    engine->setChapterData(chapter());
    engine->setBet(bet);
    // This call does the dealing, so the stars, the chapter and the bet must be in place before
    // it. Page 1 shows cards 0 and 1, page 2 cards 2 and 3.
    engine->setBallNum(cards);
    engine->currentPage = 1;
}

void EngineTest::startRound(int cards, int bet, int stars) {
    deal(cards, bet, stars);
    engine->resumeGame();
    engine->startPlayGame();
}

BingoBall* EngineTest::cell(int card, int position) const {
    // All cards lie in one array, 25 cells each, row by row: card 1, position 7 is index 32.
    // Position % 5 is the column and 12 is the free centre. Nothing checks the range, so the card
    // must have been dealt.
    return engine->checkerBalls[card * 25 + position];
}

void EngineTest::callNumberOf(int card, int position) {
    const BingoBall* target = cell(card, position);
    // A new ball replaces the current one without going through createBall, so the call history
    // stays as it was and the number may have been called before.
    engine->currentBall = BingoBall::create(target->column, target->number);
}

void EngineTest::markDaubed(int card, std::initializer_list<int> positions) {
    for (int position : positions)
        cell(card, position)->isDaubed = true;
}

void EngineTest::markCardDaubed(int card) {
    for (int position = 0; position < 25; ++position)
        cell(card, position)->isDaubed = true;
}

int EngineTest::countKind(int card, int kind) const {
    int count = 0;
    for (int position = 0; position < 25; ++position)
        count += idOf(cell(card, position)->kind) == kind;
    return count;
}

namespace {

// Returns the first fault of one cell, or an empty string. Each column has its own fifteen
// numbers, so column 2 holds 31 to 45.
std::string cellFault(const BingoBall& cell, int position) {
    const int column = position % 5;
    if (cell.column != column) return "wrong column";
    if (cell.number < 15 * column + 1 || cell.number > 15 * column + 15) return "number off range";
    // One comparison covers both rules: the centre must be daubed and every other cell must not
    // be.
    if (cell.isDaubed != (position == 12)) return "daub state";
    if (position == 12 && cell.kind != CellKind::kNone) return "bonus on the free centre";
    if (cell.isWrong || cell.inBingo || cell.byProp || cell.isShown || cell.isRewarded) {
        return "flag set";
    }
    // The kinds a deal may place. Others, such as kChips and kBingo, count as a fault on a fresh
    // card.
    const CellKind dealt[] = {CellKind::kNone,       CellKind::kPuzzle, CellKind::kStar,
                              CellKind::kExperience, CellKind::kCoins,  CellKind::kBox};
    const bool dealtKind =
        std::find(std::begin(dealt), std::end(dealt), cell.kind) != std::end(dealt);
    return dealtKind ? "" : "kind the deal never places";
}

}  // namespace

std::string EngineTest::dealFault(int puzzleCellsPerCard) const {
    int stars = 0;
    for (int card = 0; card < engine->getCardCount(); ++card) {
        const std::string where = "card " + std::to_string(card) + ": ";
        for (int position = 0; position < 25; ++position) {
            const std::string fault = cellFault(*cell(card, position), position);
            if (!fault.empty()) return where + fault + " at " + std::to_string(position);
            // Looks only upwards in steps of five: position 17 is compared with 12, 7 and 2. Cells
            // further down make the same comparison on their own turn, and different columns can't
            // share a number because their ranges don't overlap.
            for (int above = position - 5; above >= 0; above -= 5) {
                if (cell(card, above)->number == cell(card, position)->number) {
                    return where + "repeated number in a column";
                }
            }
        }
        const int coins = countKind(card, 3), xp = countKind(card, 2), boxes = countKind(card, 6);
        if (coins < 1 || coins > 2 || xp < 1 || xp > 2 || boxes > 1) return where + "bonus count";
        if (countKind(card, 0) != puzzleCellsPerCard) return where + "puzzle count";
        stars += countKind(card, 1);
    }
    // The stars are added up over all cards, so the limit of one holds for the whole deal and not
    // for each card.
    return stars <= 1 ? "" : "more than one star";
}

void EngineTest::listenFor(const std::string& eventName) {
    // The listener holds a pointer to this fixture and must not be called after it is gone. Each
    // call adds another listener, so listening twice for one name would count its events twice.
    fw::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        eventName, [this](fw::EventCustom* event) { _heard.push_back(event->getEventName()); });
}

int EngineTest::heard(const std::string& eventName) const {
    return static_cast<int>(std::count(_heard.begin(), _heard.end(), eventName));
}

int64_t EngineTest::now() {
    return StringKit::getcurrentTimeSceconds();
}

void EngineTest::advanceSeconds(double seconds) {
    // Rounds instead of cutting off, because a product such as 0.000001 * 1e6 can land just under
    // 1 in floating point and would then move the clock by nothing.
    fw::Clock::advanceMicros(static_cast<int64_t>(std::llround(seconds * 1e6)));
}
