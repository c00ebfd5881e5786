// The tiled fade: the outgoing screen, cut into a grid of tiles, shrinks away tile by tile in a
// wave that runs from the lower left toward the top-right corner, over the incoming screen.
// This class holds the timing and the state of every tile; the renderer draws from it.
#pragma once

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
};

}  // namespace fw
