// The base of the UI widgets: touch handling, states, callbacks and hit testing.
#include "framework/ui/Widget.h"

#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/base/Log.h"
#include "framework/base/Touch.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/ScrollView.h"

namespace fw::ui {

Widget::Widget() = default;

// The listener's callbacks hold a bare pointer to this widget, so they must leave the dispatcher
// before it dies.
Widget::~Widget() {
    unregisterListener();
}

bool Widget::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void Widget::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Dropping the highlight here means a touch released without another move ends as CANCELED and
    // does not click.
    if (!enabled) setHighlighted(false);
    onBrightStateChanged();
}

void Widget::setBright(bool bright) {
    if (_bright == bright) return;
    _bright = bright;
    onBrightStateChanged();
}

void Widget::setTouchEnabled(bool enabled) {
    if (_touchEnabled == enabled) return;
    _touchEnabled = enabled;
    // Off the running scene only the flag is kept; onEnter registers the listener later.
    if (enabled && isRunning()) registerListener();
    if (!enabled) unregisterListener();
}

void Widget::setSwallowTouches(bool swallow) {
    _swallow = swallow;
    if (_listener) _listener->setSwallowTouches(swallow);
}

void Widget::setHighlighted(bool highlighted) {
    if (_highlighted == highlighted) return;
    _highlighted = highlighted;
    onPressStateChanged();
}

// One hidden node on the way up to the root rejects the point. It must then lie in the touch area,
// tested in node space, and also within the nearest scroll view, so a part scrolled out of sight
// takes no touches.
bool Widget::hitTest(const Vec2& worldPoint) const {
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    const Vec2 local = convertToNodeSpace(worldPoint);
    if (!getTouchArea().containsPoint(local)) return false;
    const ScrollView* view = enclosingScrollView();
    return view == nullptr || view->hitTest(worldPoint);
}

Vec2 Widget::touchAreaCentre() const {
    const Rect area = getTouchArea();
    return convertToWorldSpace(Vec2(area.getMidX(), area.getMidY()));
}

// The centre is hit tested like a real touch, so a widget whose centre is scrolled out of view
// fails even if an edge still shows.
bool Widget::takesTapNow() const {
    return _enabled && _touchEnabled && _listener && _listener->isEnabled() && isRunning() &&
           hitTest(touchAreaCentre());
}

bool Widget::isFocusable() const {
    return (_touchCallback || _clickCallback) && takesTapNow();
}

// Runs the same began and ended steps as a finger, so highlight, hooks and callbacks fire in the
// usual order. The touch does not travel, so it cannot turn into a drag.
void Widget::pressByKey() {
    if (!takesTapNow()) return;
    // A callback may drop the last other reference to the widget; this one keeps it valid until
    // the steps are done.
    RefPtr<Widget> keepAlive(this);
    RefPtr<Touch> touch(new Touch(0, touchAreaCentre()));
    // The RefPtr took its own reference, so the one from new is given back here.
    touch->release();
    if (handleBegan(touch.get())) handleEnded(touch.get());
}

ScrollView* Widget::enclosingScrollView() const {
    for (Node* node = getParent(); node != nullptr; node = node->getParent()) {
        if (auto* view = dynamic_cast<ScrollView*>(node)) return view;
    }
    return nullptr;
}

void Widget::onEnter() {
    Node::onEnter();
    if (_touchEnabled) registerListener();
}

// Leaving the scene ends a press silently: the highlight goes and the view is forgotten, but no
// CANCELED is sent.
void Widget::onExit() {
    unregisterListener();
    setHighlighted(false);
    _draggingView = nullptr;
    Node::onExit();
}

void Widget::registerListener() {
    // Both onEnter and setTouchEnabled may call this; the check keeps it to one listener.
    if (_listener) return;
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    if (dispatcher == nullptr) return;
    _listener = EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(_swallow);
    _listener->onTouchBegan = [this](Touch* touch, Event*) { return handleBegan(touch); };
    _listener->onTouchMoved = [this](Touch* touch, Event*) { handleMoved(touch); };
    _listener->onTouchEnded = [this](Touch* touch, Event*) { handleEnded(touch); };
    _listener->onTouchCancelled = [this](Touch* touch, Event*) { handleCancelled(touch); };
    dispatcher->addEventListenerWithSceneGraphPriority(_listener.get(), this);
}

void Widget::unregisterListener() {
    if (!_listener) return;
    // A widget can be destroyed after the director, and then there is no dispatcher to tell.
    if (Director::hasInstance()) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(_listener.get());
    }
    _listener = nullptr;
}

// Returning false leaves the touch unclaimed, so its later steps do not reach this widget.
// Otherwise the look changes first, then the subclass hook runs, then the callback.
bool Widget::handleBegan(Touch* touch) {
    if (!_enabled || !_touchEnabled || !hitTest(touch->getLocation())) return false;
    RefPtr<Widget> keepAlive(this);
    _draggingView = nullptr;
    setHighlighted(true);
    onTouchBegan(touch);
    emit(TouchEventType::BEGAN);
    return true;
}

void Widget::handleMoved(Touch* touch) {
    RefPtr<Widget> keepAlive(this);
    if (handOverToScrollView(touch)) return;
    // The highlight follows the finger, going off outside the area and on again when it returns;
    // handleEnded reads it to tell a click from a miss.
    setHighlighted(hitTest(touch->getLocation()));
    onTouchMoved(touch);
    emit(TouchEventType::MOVED);
}

void Widget::handleEnded(Touch* touch) {
    RefPtr<Widget> keepAlive(this);
    // The callback already got CANCELED when the view took over, so here only the drag is
    // finished.
    if (_draggingView) {
        _draggingView->endDrag(touch);
        _draggingView = nullptr;
        return;
    }
    // Read before the next line clears it.
    const bool inside = _highlighted;
    setHighlighted(false);
    onTouchEnded(touch);
    // A release outside still runs the onTouchEnded hook, but the callback hears CANCELED and no
    // click follows.
    if (!inside) {
        emit(TouchEventType::CANCELED);
        return;
    }
    emit(TouchEventType::ENDED);
    if (_clickCallback) {
        // Calling a copy lets the callback replace or clear itself without destroying the function
        // that is running.
        auto callback = _clickCallback;
        callback(this);
    }
}

void Widget::handleCancelled(Touch* touch) {
    RefPtr<Widget> keepAlive(this);
    if (_draggingView) {
        _draggingView->endDrag(touch);
        _draggingView = nullptr;
        return;
    }
    setHighlighted(false);
    onTouchCancelled(touch);
    emit(TouchEventType::CANCELED);
}

// Returns true once the view owns the touch, and it stays so until the touch ends. Squared lengths
// are compared: a travel of (9, 9) gives 162, above 144, and hands over, while (12, 0) gives
// exactly 144 and stays with the widget.
bool Widget::handOverToScrollView(Touch* touch) {
    if (_draggingView) {
        _draggingView->dragTo(touch);
        return true;
    }
    ScrollView* view = enclosingScrollView();
    const Vec2 travel = touch->getLocation() - touch->getStartLocation();
    if (view == nullptr || !view->isTouchEnabled() ||
        travel.x * travel.x + travel.y * travel.y <= kDragThreshold * kDragThreshold) {
        return false;
    }
    // The widget's own press is closed before the drag begins, so its callback sees no event of
    // this touch after CANCELED.
    setHighlighted(false);
    onTouchCancelled(touch);
    emit(TouchEventType::CANCELED);
    _draggingView = view;
    view->beginDrag(touch);
    view->dragTo(touch);
    return true;
}

void Widget::emit(TouchEventType type) {
    if (!_touchCallback) return;
    auto callback = _touchCallback;
    callback(this, type);
}

// An empty name returns false and leaves the sprite as it was.
bool Widget::loadPicture(Sprite* sprite, const std::string& name, TextureResType type) {
    if (name.empty()) return false;
    if (type == TextureResType::PLIST) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (frame == nullptr) return false;
        sprite->setSpriteFrame(frame);
        return true;
    }
    return sprite->initWithFile(name);
}

}  // namespace fw::ui
