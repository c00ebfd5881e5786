// Shows its children only inside (or outside) the rectangle of a stencil node.
#include "framework/scene/ClippingNode.h"

#include <algorithm>

#include "framework/render/DrawContext.h"
#include "framework/scene/Sprite.h"

namespace fw {
namespace {

// The part of a sprite whose pixels are solid enough, in the sprite's node space.
Rect solidPartOf(const Sprite& sprite, float threshold) {
    const Rect drawn = sprite.getDrawnRect();
    if (threshold >= 1 || sprite.isTextureRectRotated() || sprite.getTexture() == nullptr) {
        return drawn;
    }
    const Rect& source = sprite.getTextureRect();
    const Rect solid = sprite.getTexture()->solidBounds(source, threshold);
    if (solid.size.width <= 0) return Rect();
    // Texture rows run down, node space runs up.
    return Rect(drawn.getMinX() + solid.getMinX() - source.getMinX(),
                drawn.getMaxY() - (solid.getMaxY() - source.getMinY()), solid.size.width,
                solid.size.height);
}

// The box of `node` and everything below it, in design space.
bool unionOfSubtree(const Node& node, const AffineTransform& toWorld, float threshold, Rect& box,
                    bool found) {
    if (!node.isVisible()) return found;
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const Rect own =
        sprite != nullptr ? solidPartOf(*sprite, threshold) : Rect(Vec2(), node.getContentSize());
    if (own.size.width > 0 && own.size.height > 0) {
        const Rect world = toWorld.applyToRect(own);
        box = found ? box.unionWithRect(world) : world;
        found = true;
    }
    for (const Node* child : node.getChildren()) {
        found = unionOfSubtree(*child, toWorld.after(child->getNodeToParentTransform()), threshold,
                               box, found);
    }
    return found;
}

}  // namespace

ClippingNode* ClippingNode::create() {
    return fw::create<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil) {
    return fw::create<ClippingNode>(stencil);
}

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

ClippingNode::~ClippingNode() {
    if (_stencil && _stencil->isRunning()) _stencil->onExit();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil.get()) return;
    markDirty();
    if (_stencil && _stencil->isRunning()) _stencil->onExit();
    _stencil = stencil;
    if (_stencil && isRunning()) _stencil->onEnter();
}

// The stencil lives the node's life on stage, so its actions run while the node is shown.
void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) _stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (_stencil) _stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (_stencil) _stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (_stencil) _stencil->onExit();
    Node::onExit();
}

Rect ClippingNode::stencilRect(const AffineTransform& toWorld) const {
    Rect box;
    if (!_stencil) return box;
    unionOfSubtree(*_stencil, toWorld.after(_stencil->getNodeToParentTransform()), _alphaThreshold,
                   box, false);
    return box;
}

void ClippingNode::visitChildren(DrawContext& context, const AffineTransform& toWorld) {
    for (Node* child : getChildren())
        child->visit(context, toWorld);
}

void ClippingNode::visit(DrawContext& context, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    const AffineTransform toWorld = parentToWorld.after(getNodeToParentTransform());
    if (!_stencil) {
        // Nothing to show through: a plain clipping node hides all, an inverted one hides nothing.
        if (_inverted) visitChildren(context, toWorld);
        return;
    }
    const Rect hole = stencilRect(toWorld);
    if (!_inverted) {
        context.pushClip(hole);
        visitChildren(context, toWorld);
        context.popClip();
        return;
    }
    // Inverted: the children show in the four bands around the stencil's rectangle.
    const Rect area = context.drawingArea();
    const Rect bands[4] = {
        Rect(area.getMinX(), area.getMinY(), area.size.width, hole.getMinY() - area.getMinY()),
        Rect(area.getMinX(), hole.getMaxY(), area.size.width, area.getMaxY() - hole.getMaxY()),
        Rect(area.getMinX(), hole.getMinY(), hole.getMinX() - area.getMinX(), hole.size.height),
        Rect(hole.getMaxX(), hole.getMinY(), area.getMaxX() - hole.getMaxX(), hole.size.height)};
    for (const Rect& band : bands) {
        if (band.size.width <= 0 || band.size.height <= 0) continue;
        context.pushClip(band);
        if (!context.isClippedAway()) visitChildren(context, toWorld);
        context.popClip();
    }
}

}  // namespace fw
