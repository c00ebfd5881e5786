// The read-only view of one card, answered from the engine's state.
#include "engine/CardView.h"

#include "engine/GameDataManager.h"

const BingoBall& CardView::cell(int position) const {
    return *_engine.checkerBalls[cellIndex(position)];
}

int CardView::cellIndex(int position) const {
    return _card * GameDataManager::kCellsPerCard + position;
}

int CardView::bingos() const {
    return _engine.checkerBingos[_card];
}

bool CardView::isOpen() const {
    return _engine.isCardOpen(_card);
}

bool CardView::isBallOpen() const {
    return _engine.hasBallInChecker();
}
