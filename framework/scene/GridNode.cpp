// Draws its children through a grid of scaled tiles.
#include "framework/scene/GridNode.h"

#include <algorithm>
#include <cmath>

#include "framework/base/Director.h"
#include "framework/render/DrawContext.h"

namespace fw {

// The node's content is drawn into an offscreen target covering the grid's area, and that picture
// is then laid down tile by tile. visit works out the area in design space and hands
// drawThroughGrid a callback that draws the usual content. drawThroughGrid has prepareTarget fit
// the target, fills it between beginTarget and endTarget, and only then lets drawTiles read it.
// Without a tile scale or a usable target the callback draws straight into the given context.
GridNode* GridNode::create(int columns, int rows) {
    return fw::create<GridNode>(columns, rows);
}

bool GridNode::init(int columns, int rows) {
    setGridSize(columns, rows);
    return true;
}

void GridNode::setGridSize(int columns, int rows) {
    // Never below 1, because drawTiles divides by both counts.
    _columns = std::max(1, columns);
    _rows = std::max(1, rows);
    markDirty();
}

bool GridNode::prepareTarget(const Rect& area) {
    const int width = static_cast<int>(std::ceil(area.size.width));
    const int height = static_cast<int>(std::ceil(area.size.height));
    if (width <= 0 || height <= 0) return false;
    // Sizes are compared after rounding up, so areas 100.2 and 100.9 wide share one target of 101
    // pixels.
    if (_target && _target->getPixelsWide() == width && _target->getPixelsHigh() == height) {
        return true;
    }
    RefPtr<Texture2D> target = fw::create<Texture2D>();
    if (!target->initAsTarget(width, height)) return false;
    _target = target;
    return true;
}

void GridNode::drawThroughGrid(DrawContext& context, const Rect& area,
                               const std::function<void(DrawContext&)>& drawContent) {
    if (!_tileScale || !prepareTarget(area)) {
        drawContent(context);
        return;
    }
    context.beginTarget(_target->getHandle(), area);
    drawContent(context);
    context.endTarget();
    drawTiles(context, area);
}

void GridNode::drawTiles(DrawContext& context, const Rect& area) {
    // Tile edges fall on whole points so that whole tiles meet without seams.
    auto edgeX = [&area, this](int column) {
        // An area from 0 to 100 in three columns has edges 0, 33, 67 and 100, so the tiles are 33,
        // 34 and 33 wide.
        return std::round(area.getMinX() + area.size.width * column / _columns);
    };
    auto edgeY = [&area, this](int row) {
        return std::round(area.getMinY() + area.size.height * row / _rows);
    };
    const auto width = static_cast<float>(_target->getPixelsWide());
    const auto height = static_cast<float>(_target->getPixelsHigh());
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            const float scale = std::clamp(_tileScale(column, row), 0.0f, 1.0f);
            if (scale <= 0) continue;
            const Rect tile(edgeX(column), edgeY(row), edgeX(column + 1) - edgeX(column),
                            edgeY(row + 1) - edgeY(row));
            // The target's rows run down from the area's top edge.
            const Rect pixels(tile.getMinX() - area.getMinX(), area.getMaxY() - tile.getMaxY(),
                              tile.size.width, tile.size.height);
            // Row 0 is at the bottom: in an area 100 high with two rows its tile ends at 50, so
            // its pixels start 100 - 50 = 50 down the target.
            const QuadUv uv = DrawContext::uvForRect(pixels, width, height, false);
            // The uv still covers the whole tile, so a smaller scale shrinks the picture instead
            // of cropping it.
            const Size shown = tile.size * scale;
            const Rect placed(tile.getMidX() - shown.width / 2, tile.getMidY() - shown.height / 2,
                              shown.width, shown.height);
            context.drawQuad(_target->getHandle(), placed, uv, AffineTransform::identity(),
                             {255, 255, 255, 255});
        }
    }
}

void GridNode::visit(DrawContext& context, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    const Size& size = getContentSize();
    const Size design = Director::getInstance()->getWinSize();
    const Rect area = size.width > 0 && size.height > 0
                          ? parentToWorld.after(getNodeToParentTransform())
                                .applyToRect(Rect(0, 0, size.width, size.height))
                          : Rect(0, 0, design.width, design.height);
    // The qualified call runs the base traversal; a virtual call would come back here without end.
    drawThroughGrid(context, area, [this, &parentToWorld](DrawContext& inner) {
        Node::visit(inner, parentToWorld);
    });
}

}  // namespace fw
