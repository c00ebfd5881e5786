// What a node draws with while the scene is visited: it gathers quads and triangles into batches
// (one per run of the same texture and clip), keeps the stack of clip rectangles, and hands the
// batches to the renderer. Nodes see only this and texture handles, never a backend.
#pragma once

#include <array>
#include <vector>

#include "framework/base/Color.h"
#include "framework/base/Geometry.h"
#include "framework/render/Renderer.h"

namespace fw {

// Texture coordinates of a quad's corners: lower left, lower right, upper left, upper right.
using QuadUv = std::array<Vec2, 4>;

class DrawContext {
public:
    explicit DrawContext(Renderer& renderer) : _renderer(renderer) {}
    ~DrawContext() { flush(); }
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    // The rectangle `local` (node space) through `toWorld`, textured by `uv` and tinted.
    void drawQuad(TextureHandle texture, const Rect& local, const QuadUv& uv,
                  const AffineTransform& toWorld, Color4B color);
    // A quad whose four world corners are given (lower left, lower right, upper left, upper right).
    void drawQuadCorners(TextureHandle texture, const std::array<Vec2, 4>& corners,
                         const QuadUv& uv, Color4B color);
    void fillRect(const Rect& local, const AffineTransform& toWorld, Color4B color);
    // Untextured triangles, three vertices each, already in world space.
    void fillTriangles(const std::vector<Vertex>& vertices);

    // Clip rectangles nest: a pushed rectangle is cut to the one in force.
    void pushClip(const Rect& worldRect);
    void popClip();
    // Where drawing lands now: the clip in force, else the target's area or the design area.
    Rect drawingArea() const;
    // Drawing that must not show at all (a clip that shrank to nothing).
    bool isClippedAway() const;

    // Sends the pending batch to the renderer.
    void flush();
    // Redirects drawing into a target texture covering `designArea`, until endTarget().
    void beginTarget(TextureHandle target, const Rect& designArea);
    void endTarget();

    static QuadUv uvForRect(const Rect& pixelRect, float textureWidth, float textureHeight,
                            bool rotated);

private:
    void prepare(TextureHandle texture);
    // Texture coordinates that run left to right and bottom to top, like the quad itself.
    static bool isUpright(const QuadUv& uv);
    void appendFan(const std::array<Vec2, 4>& corners, const QuadUv& uv, Color4B color);
    void applyClip();

    Renderer& _renderer;
    TextureHandle _batchTexture = kNoTexture;
    std::vector<Vertex> _batch;
    std::vector<Rect> _clips;
    // Clips saved while drawing into a target, restored after.
    std::vector<std::vector<Rect>> _savedClips;
    std::vector<Rect> _targetAreas;
};

}  // namespace fw
