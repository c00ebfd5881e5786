// Draws one card (the game's "checker") from a read-only view of it: the number of every cell,
// the daubs, the bonus marks and the effects the engine reports as shown for the first time,
// the touch areas of the open cells and the card's BINGO button. It changes nothing in the
// round: taps and claims go back through the stage's callbacks. A new cell layer is built at
// every redraw; effects that must outlive a redraw (the star flight) go to the kept effect layer.
#pragma once

#include <functional>
#include <string>

#include "engine/CardView.h"
#include "engine/RoundOutcomes.h"
#include "framework/base/Geometry.h"

class BingoBall;
class CellNumberLabels;
namespace fw {
class Menu;
class Node;
class Ref;
class Sprite;
}  // namespace fw

// What the drawing of a card needs from the screen it is drawn on.
struct CardStage {
    fw::Node* place = nullptr;                 // the card's place, holding its BINGO button
    fw::Node* potLabelParent = nullptr;        // where a first daub's pot label rises
    fw::Node* starSlot = nullptr;              // where a collected star flies to, if anywhere
    const std::string* daubPicture = nullptr;  // the card skin's daub
    MarkShowing marks = MarkShowing::kShown;
    CellNumberLabels* numbers = nullptr;
    bool numbersOnDaubs = false;  // a daubed cell keeps its number, on a plate above the daub
    bool boldMarks = false;       // marks as outlined corner badges, clear of the number
    std::function<void(fw::Ref*)> onCellTap;  // the sender's tag is the cell index
    std::function<void(fw::Ref*)> onClaim;    // the card's BINGO button
    std::function<void()> onStarLanded;
};

class CheckerDrawer {
public:
    static constexpr int kLabelZOrder = 10;
    static constexpr float kCellSize = 92;
    static constexpr int kBingoButton = 2;
    static constexpr int kCellLayer = 99999;
    static constexpr int kEffectLayer = 88888;

    CheckerDrawer(const CardStage& stage, const CardView& card, const CardNews& news);
    void draw();
    // Cell (row, column) in its card place.
    static fw::Vec2 cellPosition(int position);

private:
    void prepareLayers();
    void bindBingoButton();
    void drawCell(int position);
    void drawMark(const BingoBall& cell, const CellNews& news, fw::Vec2 at);
    const char* markPicture(CellKind kind) const;
    void drawNumber(int position, const CellNews& news, fw::Vec2 at);
    void addTouchArea(int index, fw::Vec2 at);
    void drawDaub(int position, const CellNews& news, fw::Vec2 at);
    void drawNumberOnDaub(int position, fw::Vec2 at);
    void showFirstDaub(const CellCredit& credit, fw::Vec2 at);
    void showBonus(const CellCredit& credit, fw::Vec2 at);
    void showCoins(const CellCredit& credit, fw::Vec2 at);
    void showRisingBonus(const CellCredit& credit, fw::Vec2 at);
    void flyStar(fw::Vec2 at);

    const CardStage& _stage;
    const CardView& _card;
    const CardNews& _news;
    fw::Node* _cells = nullptr;
    fw::Node* _effects = nullptr;
    fw::Menu* _menu = nullptr;
};
