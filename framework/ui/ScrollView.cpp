// A scrolling view onto a larger inner container.
#include "framework/ui/ScrollView.h"

#include <algorithm>

#include "framework/base/Touch.h"
#include "framework/render/DrawContext.h"

namespace fw::ui {

// Scrolling moves the inner container's lower left corner between lowestPosition() and zero: y at
// its lowest shows the top, y at zero the bottom, x at zero the left edge. Jumps, drags and
// resizes all go through setInnerContainerPosition(), which clamps to those bounds. The clamp
// relies on the container being at least as large as the window, which setInnerContainerSize()
// ensures.
ScrollView* ScrollView::create() {
    return fw::create<ScrollView>();
}

bool ScrollView::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2());
    _inner = Node::create();
    addChild(_inner.get());
    // Widgets inside are drawn above the view and so hear a touch before it does.
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    // The size may be set before init() has made the container.
    if (!_inner) return;
    // Grows the container to the new window where needed; this must come before the jump, whose
    // clamp needs bounds no higher than zero.
    setInnerContainerSize(_inner->getContentSize());
    jumpToTop();
}

// The container's top edge stays where it was in the window, so content laid out from the top
// keeps its place when the container grows or shrinks.
void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    // With a window 100 high and a container 300 high at y -150, the gap is -50. Growing to 400
    // gives y = 100 - 400 + 50 = -250, and the top stays at 150.
    const float topGap = view.height - (_inner->getPositionY() + _inner->getContentSize().height);
    const Size grown(std::max(size.width, view.width), std::max(size.height, view.height));
    // Resized before it is moved, because the clamp reads the new size.
    _inner->setContentSize(grown);
    setInnerContainerPosition(Vec2(_inner->getPositionX(), view.height - grown.height - topGap));
}

Vec2 ScrollView::lowestPosition() const {
    const Size& view = getContentSize();
    const Size& inner = _inner->getContentSize();
    return Vec2(view.width - inner.width, view.height - inner.height);
}

Vec2 ScrollView::clamped(const Vec2& position) const {
    const Vec2 lowest = lowestPosition();
    return Vec2(std::clamp(position.x, lowest.x, 0.0f), std::clamp(position.y, lowest.y, 0.0f));
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    _inner->setPosition(clamped(position));
}

void ScrollView::jumpToTop() {
    setInnerContainerPosition(Vec2(_inner->getPositionX(), lowestPosition().y));
}

void ScrollView::jumpToBottom() {
    setInnerContainerPosition(Vec2(_inner->getPositionX(), 0));
}

void ScrollView::jumpToLeft() {
    setInnerContainerPosition(Vec2(0, _inner->getPositionY()));
}

void ScrollView::jumpToRight() {
    setInnerContainerPosition(Vec2(lowestPosition().x, _inner->getPositionY()));
}

void ScrollView::jumpToPercentVertical(float percent) {
    const float t = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    // Reversed because y points up: with a lowest y of -200, 25 percent gives -150.
    setInnerContainerPosition(Vec2(_inner->getPositionX(), lowestPosition().y * (1 - t)));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    const float t = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    setInnerContainerPosition(Vec2(lowestPosition().x * t, _inner->getPositionY()));
}

void ScrollView::beginDrag(Touch* touch) {
    _dragging = true;
    // Starts from where the touch began, so a drag handed over late still includes the movement so
    // far. Points are in the view's space, as the container's own space moves with the drag.
    _lastDragPoint = convertToNodeSpace(touch->getStartLocation());
}

void ScrollView::dragTo(Touch* touch) {
    if (!_dragging) return;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    Vec2 delta = point - _lastDragPoint;
    // Updated even when the container is held at a bound, so turning back moves it at once.
    _lastDragPoint = point;
    if (_direction == Direction::VERTICAL || _direction == Direction::NONE) delta.x = 0;
    if (_direction == Direction::HORIZONTAL || _direction == Direction::NONE) delta.y = 0;
    setInnerContainerPosition(_inner->getPosition() + delta);
}

void ScrollView::endDrag(Touch* touch) {
    // Takes in the last movement before the drag closes; a cancelled touch ends the same way.
    dragTo(touch);
    _dragging = false;
}

// Everything inside is cut to the window.
void ScrollView::visit(DrawContext& context, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    const AffineTransform toWorld = parentToWorld.after(getNodeToParentTransform());
    // The clip is in world coordinates, so the view's own transform is applied to the window
    // first.
    context.pushClip(toWorld.applyToRect(Rect(Vec2(), getContentSize())));
    Widget::visit(context, parentToWorld);
    context.popClip();
}

}  // namespace fw::ui
