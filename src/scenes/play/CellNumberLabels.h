// The number texts of the round's cells. Rendering a TrueType text is the costly part of a card
// redraw, so each cell's text is made once per round and moved into every new cell layer.
#pragma once

#include <array>

#include "engine/GameDataManager.h"
#include "framework/base/RefPtr.h"
#include "framework/scene/Label.h"

class CellNumberLabels {
public:
    // The text of cell `cellIndex` showing `number`, made again only when the number changed.
    fw::Label* label(int cellIndex, int number);
    // Makes and renders the text of a cell not shown yet, so that showing it later renders none.
    void prepare(int cellIndex, int number) { label(cellIndex, number)->prepareToDraw(); }
    // Takes the card's texts out of its cell layer before the layer is rebuilt.
    void detach(int card);

private:
    std::array<fw::RefPtr<fw::Label>, GameDataManager::kMaxCards * GameDataManager::kCellsPerCard>
        _labels;
};
