// A bar that shows part of a sprite.
#include "framework/scene/ProgressTimer.h"

#include <algorithm>

namespace fw {
namespace {

// The texture coordinate at fraction (s, t) of a quad whose corners have coordinates `uv`.
Vec2 uvAt(const QuadUv& uv, float s, float t) {
    // Only three corners are needed: [0] is the origin, [1] the end along s and [2] the end along
    // t. Working with differences also suits quads whose texture axes are swapped or flipped.
    return uv[0] + (uv[1] - uv[0]) * s + (uv[2] - uv[0]) * t;
}

// One axis: the shown span [min, max] of 0..1 for the fraction shown and the fixed point.
std::pair<float, float> span(float midpoint, float rate, float fraction) {
    // A rate of 0 keeps the axis fully shown, and 1 lets it grow from nothing. With midpoint 0.5,
    // rate 1 and fraction 0.4 the span is 0.3 to 0.7; with midpoint 0 it is 0 to 0.4.
    const float shown = (1 - rate) + fraction * rate;
    return {midpoint - shown * midpoint, midpoint + shown * (1 - midpoint)};
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return fw::create<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

// The size is copied now, so a later change of the sprite's size needs another call. A null sprite
// gives an empty size, and draw skips it.
void ProgressTimer::setSprite(Sprite* sprite) {
    _sprite = sprite;
    setContentSize(sprite != nullptr ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    _percentage = std::clamp(percentage, 0.0f, 100.0f);
    markDirty();
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    // A midpoint within 0 to 1 keeps an axis with a rate in that range inside the content.
    _midpoint = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
    markDirty();
}

Rect ProgressTimer::getShownRect() const {
    const float fraction = _percentage / 100;
    const auto [minX, maxX] = span(_midpoint.x, _barChangeRate.x, fraction);
    const auto [minY, maxY] = span(_midpoint.y, _barChangeRate.y, fraction);
    const Size& size = getContentSize();
    return Rect(minX * size.width, minY * size.height, (maxX - minX) * size.width,
                (maxY - minY) * size.height);
}

void ProgressTimer::draw(DrawContext& context, const AffineTransform& toWorld) {
    // Zero needs its own exit, since axes with rate 0 would still show in full.
    if (!_sprite || !_sprite->getTexture() || _percentage <= 0) return;
    const Rect drawn = _sprite->getDrawnRect();
    const Rect shown = getShownRect();
    const float minX = std::max(drawn.getMinX(), shown.getMinX());
    const float maxX = std::min(drawn.getMaxX(), shown.getMaxX());
    const float minY = std::max(drawn.getMinY(), shown.getMinY());
    const float maxY = std::min(drawn.getMaxY(), shown.getMaxY());
    // Besides skipping an empty overlap, this guarantees that the drawn size divided by below is
    // positive.
    if (maxX <= minX || maxY <= minY) return;
    // Fractions are of the drawn rectangle, which the sprite's coordinates cover: drawn 20 to 180
    // and shown 60 to 140 give 0.25 and 0.75.
    auto fraction = [&drawn](float x, float y) {
        return Vec2((x - drawn.getMinX()) / drawn.size.width,
                    (y - drawn.getMinY()) / drawn.size.height);
    };
    const QuadUv& whole = _sprite->getQuadUv();
    QuadUv uv;
    // Same corner order as uvAt expects: origin, along x, along y, opposite.
    const Vec2 corners[4] = {{minX, minY}, {maxX, minY}, {minX, maxY}, {maxX, maxY}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 f = fraction(corners[i].x, corners[i].y);
        uv[i] = uvAt(whole, f.x, f.y);
    }
    // The sprite's colour and opacity multiply the timer's; 255 leaves a channel unchanged.
    const Color3B& tint = _sprite->getColor();
    const Color4B own = displayedColor4B();
    const Color4B color{static_cast<uint8_t>(own.r * tint.r / 255),
                        static_cast<uint8_t>(own.g * tint.g / 255),
                        static_cast<uint8_t>(own.b * tint.b / 255),
                        static_cast<uint8_t>(own.a * _sprite->getOpacity() / 255)};
    context.drawQuad(_sprite->getTexture()->getHandle(), Rect(minX, minY, maxX - minX, maxY - minY),
                     uv, toWorld, color);
}

}  // namespace fw
