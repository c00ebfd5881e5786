// A scrolling view: a window of its own size onto an inner container that may be larger. The
// player drags the container (vertically, horizontally or both) within its bounds; drawing and
// touches are cut to the window. Content goes into getInnerContainer(), whose lower left starts
// aligned so that the container's top shows first.
#pragma once

#include "framework/base/RefPtr.h"
#include "framework/ui/Widget.h"

namespace fw::ui {

class ScrollView : public Widget {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };

    static ScrollView* create();
    bool init() override;

    // The window's size; the inner container is never smaller than it.
    void setContentSize(const Size& size) override;
    Node* getInnerContainer() const { return _inner.get(); }
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return _inner->getContentSize(); }
    // Moves the container, kept within its bounds.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const { return _inner->getPosition(); }

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // 0 shows the top (or the left edge), 100 the bottom (or the right edge).
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);

    // Dragging, from the view's own touches or handed over by a widget inside it.
    void beginDrag(Touch* touch);
    void dragTo(Touch* touch);
    void endDrag(Touch* touch);
    bool isDragging() const { return _dragging; }

    void visit(DrawContext& context, const AffineTransform& parentToWorld) override;

protected:
    void onTouchBegan(Touch* touch) override { beginDrag(touch); }
    void onTouchMoved(Touch* touch) override { dragTo(touch); }
    void onTouchEnded(Touch* touch) override { endDrag(touch); }
    void onTouchCancelled(Touch* touch) override { endDrag(touch); }

private:
    Vec2 clamped(const Vec2& position) const;
    // The lowest corner the container may reach (its top right at the window's top right).
    Vec2 lowestPosition() const;

    RefPtr<Node> _inner;
    Direction _direction = Direction::VERTICAL;
    bool _dragging = false;
    Vec2 _lastDragPoint;
};

}  // namespace fw::ui
