// What a node draws with while the scene is visited.
#include "framework/render/DrawContext.h"

#include <algorithm>

namespace fw {
namespace {

Rect intersection(const Rect& a, const Rect& b) {
    const float minX = std::max(a.getMinX(), b.getMinX());
    const float minY = std::max(a.getMinY(), b.getMinY());
    const float maxX = std::min(a.getMaxX(), b.getMaxX());
    const float maxY = std::min(a.getMaxY(), b.getMaxY());
    return {minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
}

}  // namespace

// Called before vertices are appended. The old batch must go out before _batchTexture changes,
// because flush() draws everything pending with that one texture.
void DrawContext::prepare(TextureHandle texture) {
    if (texture == _batchTexture) return;
    flush();
    _batchTexture = texture;
}

void DrawContext::drawQuad(TextureHandle texture, const Rect& local, const QuadUv& uv,
                           const AffineTransform& toWorld, Color4B color) {
    drawQuadCorners(texture,
                    {toWorld.apply({local.getMinX(), local.getMinY()}),
                     toWorld.apply({local.getMaxX(), local.getMinY()}),
                     toWorld.apply({local.getMinX(), local.getMaxY()}),
                     toWorld.apply({local.getMaxX(), local.getMaxY()})},
                    uv, color);
}

void DrawContext::drawQuadCorners(TextureHandle texture, const std::array<Vec2, 4>& corners,
                                  const QuadUv& uv, Color4B color) {
    // Leaving before prepare() means a fully transparent quad does not split the running batch.
    if (color.a == 0) return;
    prepare(texture);
    if (texture != kNoTexture && !isUpright(uv)) {
        appendFan(corners, uv, color);
        return;
    }
    // Two triangles: lower left, lower right, upper left; then lower right, upper right, upper
    // left.
    static constexpr int kOrder[6] = {0, 1, 2, 1, 3, 2};
    for (int corner : kOrder)
        _batch.push_back({corners[corner], uv[corner], color});
}

bool DrawContext::isUpright(const QuadUv& uv) {
    // Texture y grows downward, so the lower corners carry the larger y: (0,1), (1,1), (0,0),
    // (1,0) is upright. The exact comparisons hold for uvForRect(), which puts the same computed
    // value in both corners of an edge.
    return uv[0].x < uv[1].x && uv[0].y == uv[1].y && uv[2].y < uv[0].y && uv[0].x == uv[2].x;
}

void DrawContext::appendFan(const std::array<Vec2, 4>& corners, const QuadUv& uv, Color4B color) {
    // Turned or mirrored texture coordinates go through the triangle rasteriser: four
    // triangles around the centre, which no backend mistakes for a plain rectangle copy.
    const Vertex centre{(corners[0] + corners[3]) * 0.5f, (uv[0] + uv[3]) * 0.5f, color};
    // Corners are stored row by row, so the walk round the edge is lower left, lower right, upper
    // right, upper left and back to the start. Each of the four steps makes one triangle with the
    // centre, 12 vertices in place of 6.
    static constexpr int kRim[5] = {0, 1, 3, 2, 0};
    for (int i = 0; i < 4; ++i) {
        _batch.push_back({corners[kRim[i]], uv[kRim[i]], color});
        _batch.push_back({corners[kRim[i + 1]], uv[kRim[i + 1]], color});
        _batch.push_back(centre);
    }
}

void DrawContext::fillRect(const Rect& local, const AffineTransform& toWorld, Color4B color) {
    drawQuad(kNoTexture, local, QuadUv{}, toWorld, color);
}

void DrawContext::fillTriangles(const std::vector<Vertex>& vertices) {
    prepare(kNoTexture);
    _batch.insert(_batch.end(), vertices.begin(), vertices.end());
}

// Texture, clip and target must still be the ones the batch was gathered under, so whatever
// changes one of them flushes first. A batch under an empty clip is dropped without reaching the
// renderer.
void DrawContext::flush() {
    if (_batch.empty()) return;
    if (!isClippedAway()) _renderer.drawTriangles(_batchTexture, _batch);
    _batch.clear();
}

void DrawContext::pushClip(const Rect& worldRect) {
    flush();
    // Each entry is already cut to those below it, so the top alone is the clip in force and
    // popping restores the outer one.
    _clips.push_back(_clips.empty() ? worldRect : intersection(_clips.back(), worldRect));
    applyClip();
}

void DrawContext::popClip() {
    if (_clips.empty()) return;
    flush();
    _clips.pop_back();
    applyClip();
}

Rect DrawContext::drawingArea() const {
    if (!_clips.empty()) return _clips.back();
    if (!_targetAreas.empty()) return _targetAreas.back();
    const Size& design = _renderer.getDesignSize();
    return Rect(0, 0, design.width, design.height);
}

bool DrawContext::isClippedAway() const {
    // An empty stack means no clip at all, not an empty clip.
    return !_clips.empty() && (_clips.back().size.width <= 0 || _clips.back().size.height <= 0);
}

void DrawContext::applyClip() {
    if (_clips.empty()) {
        _renderer.setClipRect(nullptr);
        return;
    }
    _renderer.setClipRect(&_clips.back());
}

void DrawContext::beginTarget(TextureHandle target, const Rect& designArea) {
    flush();
    // The outer clips are set aside whole, so clips pushed while drawing into the target are not
    // cut to them and drawingArea() starts at designArea. Targets can nest, one saved stack for
    // each.
    _savedClips.push_back(std::move(_clips));
    _clips.clear();
    _targetAreas.push_back(designArea);
    _renderer.beginTarget(target, designArea);
}

void DrawContext::endTarget() {
    // The pending batch belongs to the target, so it goes out before the renderer leaves it.
    flush();
    _renderer.endTarget();
    if (!_targetAreas.empty()) _targetAreas.pop_back();
    // Without a matching beginTarget() there is nothing to restore, and the current clips stay.
    if (_savedClips.empty()) return;
    _clips = std::move(_savedClips.back());
    _savedClips.pop_back();
    applyClip();
}

QuadUv DrawContext::uvForRect(const Rect& r, float textureWidth, float textureHeight,
                              bool rotated) {
    // Guards the divisions below; a texture without a size gets all-zero coordinates.
    if (textureWidth <= 0 || textureHeight <= 0) return QuadUv{};
    const float left = r.getMinX() / textureWidth;
    const float top = r.getMinY() / textureHeight;
    if (!rotated) {
        const float right = r.getMaxX() / textureWidth;
        const float bottom = r.getMaxY() / textureHeight;
        return {Vec2(left, bottom), Vec2(right, bottom), Vec2(left, top), Vec2(right, top)};
    }
    // Stored turned a quarter clockwise: the picture's left edge runs along the stored top.
    const float right = (r.getMinX() + r.size.height) / textureWidth;
    const float bottom = (r.getMinY() + r.size.width) / textureHeight;
    // The rectangle's size is that of the unturned picture, so in the texture it covers height
    // across and width down. A 30 by 10 picture at (0, 0) in a 100 by 100 texture gives right 0.1
    // and bottom 0.3, and its lower right corner reads (0, 0.3). isUpright() refuses this order,
    // so such quads are drawn by appendFan().
    return {Vec2(left, top), Vec2(left, bottom), Vec2(right, top), Vec2(right, bottom)};
}

}  // namespace fw
