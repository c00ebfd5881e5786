// The tiled fade: the outgoing screen, cut into a grid of tiles, shrinks away tile by tile in a
// wave that runs from the lower left toward the top-right corner, over the incoming screen.
// The incoming screen is drawn whole; the outgoing one is drawn into a grid of tiles over it,
// each tile at its current scale.
#pragma once

#include "framework/base/RefPtr.h"
#include "framework/scene/GridNode.h"
#include "framework/scene/TransitionScene.h"

namespace fw {

class TransitionFadeTR : public TransitionScene {
public:
    static constexpr int kColumns = 16;
    static constexpr int kRows = 9;

    static TransitionFadeTR* create(float duration, Scene* inScene);

    // How much of tile (column, row) of the outgoing screen is left: 1 whole, 0 gone.
    // Column 0 is the left edge, row 0 the bottom edge.
    float getTileScale(int column, int row) const;
    static float tileScaleAt(int column, int row, float progress);

    void visit(DrawContext& context, const AffineTransform& parentToWorld) override;

private:
    static Rect screen();
    void makeGrid();

    RefPtr<GridNode> _grid;
};

}  // namespace fw
