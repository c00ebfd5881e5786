// A read-only view of one dealt card: its cells, its bingo count, whether it still takes taps,
// and whether the called ball is still open on the cards. What the card drawing reads.
#pragma once

#include "engine/BingoBall.h"
#include "framework/base/RefPtr.h"

class GameDataManager;

class CardView {
public:
    static constexpr int kCellsPerCard = 25;

    // `cells` are the card's 25 cells, in the engine's array of all the round's cells.
    CardView(const GameDataManager& engine, int card, const fw::RefPtr<BingoBall>* cells,
             int bingos, bool open)
        : _engine(engine), _card(card), _cells(cells), _bingos(bingos), _open(open) {}

    int card() const { return _card; }
    // The cell at `position` (0..24, row-major) and its index among all the round's cells.
    const BingoBall& cell(int position) const { return *_cells[position]; }
    int cellIndex(int position) const { return _card * kCellsPerCard + position; }
    int bingos() const { return _bingos; }
    bool isOpen() const { return _open; }
    bool isBallOpen() const;

private:
    const GameDataManager& _engine;
    int _card;
    const fw::RefPtr<BingoBall>* _cells;
    int _bingos;
    bool _open;
};
