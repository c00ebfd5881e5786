// The read-only view of one card: the one question it asks the engine as it is drawn.
#include "engine/CardView.h"

#include "engine/GameDataManager.h"

bool CardView::isBallOpen() const {
    return _engine.hasBallInChecker();
}
