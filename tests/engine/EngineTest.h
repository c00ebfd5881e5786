// The fixture of the engine tests: twelve test chapters in the factory, a fresh engine on the
// virtual clock, and short helpers to deal, call a chosen number and daub cells by position.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "config/ChapterData.h"
#include "engine/BingoBall.h"
#include "engine/GameDataManager.h"
#include "support/FrameworkTest.h"

class EngineTest : public fwtest::FrameworkTest {
public:
    static void advanceSeconds(double seconds);
    // The current second of the round clock.
    static int64_t now();

protected:
    void SetUp() override;

    ChapterData* chapter() const { return engine->chapterList[0]; }
    // Deals `cards` cards of the first chapter at `bet`, the chapter holding `stars` stars.
    void deal(int cards, int bet = 1, int stars = 1);
    // Deals and starts the round clock and the first ball, as the play scene does.
    void startRound(int cards, int bet = 1, int stars = 1);
    BingoBall* cell(int card, int position) const;
    // Makes the current ball carry the number of that cell.
    void callNumberOf(int card, int position);
    // Marks the cells daubed without any reward (a board position for a test).
    void markDaubed(int card, std::initializer_list<int> positions);
    void markCardDaubed(int card);
    int countKind(int card, int kind) const;
    // Empty when every dealt card is sound: letters and number ranges, no number twice in a
    // column, a daubed plain centre, fresh flags, and the deal's bonus counts (puzzle cells as
    // given); else the first fault found.
    std::string dealFault(int puzzleCellsPerCard) const;
    // Records every dispatch of the named custom event.
    void listenFor(const std::string& eventName);
    int heard(const std::string& eventName) const;
    GameDataManager* engine = nullptr;

private:
    std::vector<std::string> _heard;
};
