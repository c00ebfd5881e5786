// Draws its children through a grid of scaled tiles.
#include "framework/scene/GridNode.h"

#include <algorithm>
#include <cmath>

#include "framework/base/Director.h"
#include "framework/render/DrawContext.h"

namespace fw {

GridNode* GridNode::create(int columns, int rows) {
    return fw::create<GridNode>(columns, rows);
}

bool GridNode::init(int columns, int rows) {
    setGridSize(columns, rows);
    return true;
}

void GridNode::setGridSize(int columns, int rows) {
    _columns = std::max(1, columns);
    _rows = std::max(1, rows);
}

Rect GridNode::getGridRect() const {
    if (_gridRect.size.width > 0 && _gridRect.size.height > 0) return _gridRect;
    const Size size = Director::getInstance()->getWinSize();
    return Rect(0, 0, size.width, size.height);
}

bool GridNode::prepareTarget(const Rect& area) {
    const int width = static_cast<int>(std::ceil(area.size.width));
    const int height = static_cast<int>(std::ceil(area.size.height));
    if (width <= 0 || height <= 0) return false;
    if (_target && _target->getPixelsWide() == width && _target->getPixelsHigh() == height) {
        return true;
    }
    RefPtr<Texture2D> target = fw::create<Texture2D>();
    if (!target->initAsTarget(width, height)) return false;
    _target = target;
    return true;
}

void GridNode::drawThroughGrid(DrawContext& context,
                               const std::function<void(DrawContext&)>& drawContent) {
    const Rect area = getGridRect();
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
    const float tileWidth = area.size.width / _columns;
    const float tileHeight = area.size.height / _rows;
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            const float scale = std::clamp(_tileScale(column, row), 0.0f, 1.0f);
            if (scale <= 0) continue;
            const Rect tile(area.getMinX() + column * tileWidth, area.getMinY() + row * tileHeight,
                            tileWidth, tileHeight);
            // The texture's rows run down from the area's top edge.
            const Rect pixels(column * tileWidth,
                              area.size.height - tile.getMaxY() + area.getMinY(), tileWidth,
                              tileHeight);
            const QuadUv uv = DrawContext::uvForRect(pixels, _target->getPixelsWide(),
                                                     _target->getPixelsHigh(), false);
            const Vec2 centre(tile.getMidX(), tile.getMidY());
            const Size shown = tile.size * scale;
            const Rect placed(centre.x - shown.width / 2, centre.y - shown.height / 2, shown.width,
                              shown.height);
            context.drawQuad(_target->getHandle(), placed, uv, AffineTransform::identity(),
                             {255, 255, 255, 255});
        }
    }
}

void GridNode::visit(DrawContext& context, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    drawThroughGrid(
        context, [this, &parentToWorld](DrawContext& inner) { Node::visit(inner, parentToWorld); });
}

}  // namespace fw
