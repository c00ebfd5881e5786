// The tiled fade toward the top-right corner.
#include "framework/scene/TransitionFadeTR.h"

#include <algorithm>

#include "framework/base/Director.h"

namespace fw {
namespace {

// How far behind the wave's front a tile takes to vanish, as a share of the diagonal.
constexpr float kWaveWidth = 0.25f;

}  // namespace

TransitionFadeTR* TransitionFadeTR::create(float duration, Scene* inScene) {
    auto* transition = new (std::nothrow) TransitionFadeTR();
    if (transition != nullptr && transition->initWithDuration(duration, inScene)) {
        transition->autorelease();
        transition->makeGrid();
        return transition;
    }
    delete transition;
    return nullptr;
}

float TransitionFadeTR::tileScaleAt(int column, int row, float progress) {
    const float place = static_cast<float>(column + row + 1) / (kColumns + kRows);
    const float front = std::clamp(progress, 0.0f, 1.0f) * (1.0f + kWaveWidth);
    return std::clamp(1.0f - (front - place) / kWaveWidth, 0.0f, 1.0f);
}

float TransitionFadeTR::getTileScale(int column, int row) const {
    return tileScaleAt(column, row, getProgress());
}

Rect TransitionFadeTR::screen() {
    const Size size = Director::getInstance()->getWinSize();
    return Rect(0, 0, size.width, size.height);
}

// The grid and its screen-sized texture are made with the transition, which is built with the
// screen it leads to, not in its first frame.
void TransitionFadeTR::makeGrid() {
    _grid = GridNode::create(kColumns, kRows);
    _grid->setTileScale([this](int column, int row) { return getTileScale(column, row); });
    _grid->prepareTarget(screen());
}

void TransitionFadeTR::visit(DrawContext& context, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (Scene* in = getInScene()) in->visit(context, parentToWorld);
    Scene* out = getOutScene();
    if (out == nullptr) return;
    _grid->drawThroughGrid(context, screen(), [out, &parentToWorld](DrawContext& inner) {
        out->visit(inner, parentToWorld);
    });
}

}  // namespace fw
