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

void TransitionFadeTR::visit(DrawContext& context, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (Scene* in = getInScene()) in->visit(context, parentToWorld);
    Scene* out = getOutScene();
    if (out == nullptr) return;
    if (!_grid) {
        _grid = GridNode::create(kColumns, kRows);
        _grid->setTileScale([this](int column, int row) { return getTileScale(column, row); });
    }
    const Size size = Director::getInstance()->getWinSize();
    _grid->drawThroughGrid(
        context, Rect(0, 0, size.width, size.height),
        [out, &parentToWorld](DrawContext& inner) { out->visit(inner, parentToWorld); });
}

}  // namespace fw
