// Shows its children only inside the shape of a stencil node (or, inverted, only outside it).
// Stencils are cut as rectangles: the stencil's box in design space, narrowed for a sprite
// stencil to the pixels whose alpha is above the threshold when the threshold is below 1.
#pragma once

#include "framework/base/RefPtr.h"
#include "framework/scene/Node.h"

namespace fw {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init(Node* stencil);
    bool init() override { return init(nullptr); }
    ~ClippingNode() override;

    // The stencil is placed in this node's space; it is not drawn.
    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil.get(); }
    // 1 (the default) takes the stencil's whole box; below 1, only its solid pixels.
    void setAlphaThreshold(float threshold) {
        _alphaThreshold = threshold;
        markDirty();
    }
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setInverted(bool inverted) {
        _inverted = inverted;
        markDirty();
    }
    bool isInverted() const { return _inverted; }

    // The stencil's rectangle in design space, for a node drawn with `toWorld`.
    Rect stencilRect(const AffineTransform& toWorld) const;

    void visit(DrawContext& context, const AffineTransform& parentToWorld) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

private:
    void visitChildren(DrawContext& context, const AffineTransform& toWorld);

    RefPtr<Node> _stencil;
    float _alphaThreshold = 1;
    bool _inverted = false;
};

}  // namespace fw
