// Draws its children through a grid of tiles: the children are drawn into an offscreen picture
// of the grid's area (the node's content box on screen, or the whole design area when it has no
// size), which is then laid down tile by tile, each tile scaled about its centre.
// With no tile scale set the children are drawn directly. The tiled fade transition draws the
// outgoing screen the same way.
#pragma once

#include <functional>

#include "framework/base/RefPtr.h"
#include "framework/resources/Texture2D.h"
#include "framework/scene/Node.h"

namespace fw {

class GridNode : public Node {
public:
    // How much of tile (column, row) is shown: 1 whole, 0 gone. Column 0 left, row 0 bottom.
    using TileScale = std::function<float(int column, int row)>;

    static GridNode* create(int columns, int rows);
    bool init(int columns, int rows);

    void setGridSize(int columns, int rows);
    int getColumns() const { return _columns; }
    int getRows() const { return _rows; }
    void setTileScale(TileScale scale) {
        _tileScale = std::move(scale);
        markDirty();
    }
    bool isGridActive() const { return static_cast<bool>(_tileScale); }

    // Draws whatever `drawContent` draws inside `area` (design space) through the grid.
    void drawThroughGrid(DrawContext& context, const Rect& area,
                         const std::function<void(DrawContext&)>& drawContent);
    void visit(DrawContext& context, const AffineTransform& parentToWorld) override;
    // Makes the texture that drawing `area` through the grid needs, unless it has it already:
    // a screen-sized texture's pixels are zeroed as it is made, so a screen built ahead makes
    // it then rather than in its first frame. False when the area is empty.
    bool prepareTarget(const Rect& area);

private:
    void drawTiles(DrawContext& context, const Rect& area);

    int _columns = 1;
    int _rows = 1;
    TileScale _tileScale;
    RefPtr<Texture2D> _target;
};

}  // namespace fw
