// Draws one card (the game's "checker") from the engine's state: the number of every cell, the
// daubs, the bonus marks and their one-time effects, the touch areas of the open cells and the
// card's BINGO button. A new cell layer is built at every redraw; effects that must outlive a
// redraw (the star flight) go to the card's kept effect layer.
#pragma once

#include <vector>

#include "framework/base/Geometry.h"

class BingoBall;
class PlayGameScene;
namespace fw {
class Menu;
class Node;
}  // namespace fw

class CheckerDrawer {
public:
    static constexpr int kLabelZOrder = 10;
    static constexpr float kCellSize = 92;

    CheckerDrawer(PlayGameScene& scene, int card);
    // Draws the card; answers true when a daubed bingo cell was credited, so that the caller
    // celebrates it once the drawing is done.
    bool draw();
    // Cell (row, column) in its card place.
    static fw::Vec2 cellPosition(int position);

private:
    void prepareLayers(fw::Node* place);
    void bindBingoButton(fw::Node* place);
    void drawCell(int position);
    void drawMark(BingoBall& cell, fw::Vec2 at);
    void drawNumber(BingoBall& cell, int position, fw::Vec2 at);
    void addTouchArea(int index, fw::Vec2 at);
    void drawDaub(BingoBall& cell, fw::Vec2 at);
    void showFirstDaub(BingoBall& cell, fw::Vec2 at);
    void showBonus(BingoBall& cell, fw::Vec2 at);
    void showCoins(fw::Vec2 at);
    void showRisingBonus(int kind, fw::Vec2 at);
    void flyStar(fw::Vec2 at);
    void creditBingoCell(BingoBall& cell);

    PlayGameScene& _scene;
    int _card;
    fw::Node* _cells = nullptr;
    fw::Node* _effects = nullptr;
    fw::Menu* _menu = nullptr;
    bool _bingoCredited = false;
};
