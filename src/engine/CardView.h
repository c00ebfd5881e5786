// A read-only view of one dealt card: its cells, its bingo count, whether it still takes taps,
// and whether the called ball is still open on the cards. What the card drawing reads.
#pragma once

class BingoBall;
class GameDataManager;

class CardView {
public:
    CardView(const GameDataManager& engine, int card) : _engine(engine), _card(card) {}

    int card() const { return _card; }
    // The cell at `position` (0..24, row-major) and its index among all the round's cells.
    const BingoBall& cell(int position) const;
    int cellIndex(int position) const;
    int bingos() const;
    bool isOpen() const;
    bool isBallOpen() const;

private:
    const GameDataManager& _engine;
    int _card;
};
