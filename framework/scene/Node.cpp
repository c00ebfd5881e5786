// The element of the scene graph.
#include "framework/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "framework/actions/Action.h"
#include "framework/actions/ActionManager.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/render/DrawContext.h"
#include "framework/scene/Scene.h"

namespace fw {
namespace {

// Keeps a tree of reference-counted nodes and what follows from it: transforms, displayed opacity
// and colour, draw order and lifecycle. A parent retains its children, which point back without
// owning it, and insertChild keeps each child list sorted so that drawing can split it at z zero.
// Look and lifecycle changes travel down the tree, while coordinate conversion walks up it.
// Actions and timers live in the director's managers with the node as their target; entering the
// stage resumes them and leaving it pauses them.
unsigned long g_sceneGraphVersion = 1;
unsigned long g_drawVersion = 1;
// Shared by all trees and raised by each successful addChild, so among siblings of equal z the one
// added last sorts last and is drawn on top.
unsigned long g_nextArrival = 1;

// A change of structure also changes the picture, so both counters move; a change of look moves
// only the draw counter, through markDirty.
void structureChanged() {
    ++g_sceneGraphVersion;
    ++g_drawVersion;
}

Scheduler& scheduler() {
    return *Director::getInstance()->getScheduler();
}
ActionManager& actionManager() {
    return *Director::getInstance()->getActionManager();
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // Children outlive nothing they do not own: detach them first, then let go.
    for (Node* child : _children) {
        // Cleared before the release, because a child that is retained elsewhere lives on and
        // would keep a pointer to a destroyed parent.
        child->_parent = nullptr;
        child->release();
    }
    // The managers know this node as a target, so entries left behind would refer to a destroyed
    // object. The check avoids asking for a director when there is none.
    if (Director::hasInstance()) {
        Director* director = Director::getInstance();
        director->getActionManager()->removeAllActionsFromTarget(this);
        director->getScheduler()->unscheduleAllForTarget(this);
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
    structureChanged();
}

unsigned long Node::sceneGraphVersion() {
    return g_sceneGraphVersion;
}

unsigned long Node::drawVersion() {
    return g_drawVersion;
}

void Node::markDirty() {
    ++g_drawVersion;
}

void Node::collectInDrawOrder(Node* root, std::vector<Node*>& out) {
    size_t i = 0;
    // The list is sorted by z, so the loop can stop at the first child that is not negative.
    // Children with z -1, 0 and 2 come out as -1, root, 0, 2. Unlike visit, this includes
    // invisible nodes.
    for (; i < root->_children.size() && root->_children[i]->_localZOrder < 0; ++i) {
        collectInDrawOrder(root->_children[i], out);
    }
    out.push_back(root);
    for (; i < root->_children.size(); ++i)
        collectInDrawOrder(root->_children[i], out);
}

void Node::setLocalZOrder(int z) {
    if (z == _localZOrder) return;
    // Without a parent there is no list to sort; the stored value is used later by the addChild
    // overload that takes no z.
    if (_parent == nullptr) {
        _localZOrder = z;
        return;
    }
    Node* parent = _parent;
    auto& siblings = parent->_children;
    // The node leaves the list before its z changes, because the search in insertChild needs a
    // sorted list. Its order of arrival is kept, so going from z 0 to 5 and back returns it to its
    // old place among its siblings. The parent's reference is untouched throughout.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent->insertChild(this, z);
}

void Node::insertChild(Node* child, int localZOrder) {
    child->_localZOrder = localZOrder;
    // Sorts by z, then by arrival. With siblings (0, 1), (0, 4) and (3, 2), written as z and
    // arrival, a new child (0, 5) goes in third, before the one with z 3.
    const auto at = std::upper_bound(
        _children.begin(), _children.end(), child, [](const Node* a, const Node* b) {
            return a->_localZOrder != b->_localZOrder ? a->_localZOrder < b->_localZOrder
                                                      : a->_orderOfArrival < b->_orderOfArrival;
        });
    _children.insert(at, child);
    structureChanged();
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    // A null child is ignored. A child that already has a parent trips the assertion, or is
    // ignored where assertions are compiled out, so moving a node means removing it first, while
    // holding a reference that keeps it alive.
    if (child == nullptr || child == this || child->_parent != nullptr) {
        assert(child == nullptr || child->_parent == nullptr);
        return;
    }
    child->retain();
    child->_parent = this;
    child->_orderOfArrival = g_nextArrival++;
    insertChild(child, localZOrder);
    // The child takes on the parent's look before it enters, so its onEnter already sees the right
    // displayed values.
    if (_cascadeOpacity) child->updateDisplayedOpacity(_displayedOpacity);
    if (_cascadeColor) child->updateDisplayedColor(_displayedColor);
    if (_running) {
        // Under a running parent the child has missed the parent's onEnter and gets its own here.
        // If the transition is still going on, the second call comes later, when the parent passes
        // its own on.
        child->onEnter();
        if (_transitionFinished) child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child != nullptr) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child != nullptr) child->setName(name);
    addChild(child, localZOrder);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children) {
        // Looks at direct children only; if several share the tag, the first in z-order wins.
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* node = this;
    while (node->_parent != nullptr)
        node = node->_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent != nullptr) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    const auto at = std::find(_children.begin(), _children.end(), child);
    if (at == _children.end()) return;
    // The exit calls and the cleanup come before the child is detached, so its hooks can still
    // reach its parent and scene.
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child's actions and timers stay registered, so it can be added again
    // later and carry on with them.
    if (cleanup) child->cleanup();
    // Look the child up again: exit hooks may have changed the list.
    const auto now = std::find(_children.begin(), _children.end(), child);
    if (now == _children.end()) return;
    _children.erase(now);
    child->_parent = nullptr;
    structureChanged();
    // Comes last, since this may be the final reference and destroy the child.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The list is read afresh each round because exit hooks may change it, and taking the last
    // child means no others have to shift.
    while (!_children.empty())
        removeChild(_children.back(), cleanup);
}

// --- Transform ------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    _position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    markTransformDirty();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    setScale(scaleX, _scaleY);
}

void Node::setScaleY(float scaleY) {
    setScale(_scaleX, scaleY);
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    markTransformDirty();
}

AffineTransform Node::getNodeToParentTransform() const {
    if (!_transformDirty) return _transform;
    const Vec2 anchorInPoints(_anchorPoint.x * _contentSize.width,
                              _anchorPoint.y * _contentSize.height);
    // A point is transformed in the reverse of the order written: shifted by the anchor, scaled,
    // rotated, then moved to the position. With size 100 x 50, anchor (0.5, 0.5), scale 2 and
    // position (200, 100), the corner (0, 0) becomes (-50, -25), then (-100, -50), then (100, 50).
    AffineTransform transform = AffineTransform::translation(_position.x, _position.y);
    if (_rotation != 0) transform = transform.after(AffineTransform::rotationClockwise(_rotation));
    if (_scaleX != 1 || _scaleY != 1) {
        transform = transform.after(AffineTransform::scaling(_scaleX, _scaleY));
    }
    _transform =
        transform.after(AffineTransform::translation(-anchorInPoints.x, -anchorInPoints.y));
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    // Only each node's own transform is cached. The world transform is multiplied out on every
    // call, so moving an ancestor needs no invalidation below it.
    for (const Node* p = _parent; p != nullptr; p = p->_parent) {
        transform = p->getNodeToParentTransform().after(transform);
    }
    return transform;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    const Vec2 anchorInPoints(_anchorPoint.x * _contentSize.width,
                              _anchorPoint.y * _contentSize.height);
    // For size 100 x 50 and a centred anchor, the node's centre (50, 25) comes out as (0, 0).
    return convertToNodeSpace(worldPoint) - anchorInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    const Vec2 anchorInPoints(_anchorPoint.x * _contentSize.width,
                              _anchorPoint.y * _contentSize.height);
    return convertToWorldSpace(nodePoint + anchorInPoints);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(
        Rect(0, 0, _contentSize.width, _contentSize.height));
}

// --- Look -----------------------------------------------------------------------------------

void Node::setVisible(bool visible) {
    if (visible != _visible) markDirty();
    _visible = visible;
}

void Node::setOpacity(uint8_t opacity) {
    _realOpacity = opacity;
    // A missing parent, or one that does not cascade, counts as fully opaque, so the node's own
    // opacity is shown unchanged.
    const uint8_t parentOpacity =
        (_parent != nullptr && _parent->_cascadeOpacity) ? _parent->_displayedOpacity : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is worked out as an int and rounded down: 128 under a parent shown at 128 gives
    // 16384 / 255 = 64. The real opacity stays as set, so the displayed one can be worked out
    // again when the parent changes.
    _displayedOpacity = static_cast<uint8_t>(_realOpacity * parentOpacity / 255);
    markDirty();
    if (!_cascadeOpacity) return;
    for (Node* child : _children)
        child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    const Color3B parentColor =
        (_parent != nullptr && _parent->_cascadeColor) ? _parent->_displayedColor : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Works channel by channel: a white parent leaves the colour as it is, and a black one turns
    // it black.
    _displayedColor = {static_cast<uint8_t>(_realColor.r * parentColor.r / 255),
                       static_cast<uint8_t>(_realColor.g * parentColor.g / 255),
                       static_cast<uint8_t>(_realColor.b * parentColor.b / 255)};
    markDirty();
    if (!_cascadeColor) return;
    for (Node* child : _children)
        child->updateDisplayedColor(_displayedColor);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (enabled == _cascadeOpacity) return;
    _cascadeOpacity = enabled;
    // Switching the cascade off passes 255 down once, which frees the children from this node's
    // opacity; later changes here then stop at this node.
    for (Node* child : _children)
        child->updateDisplayedOpacity(enabled ? _displayedOpacity : 255);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (enabled == _cascadeColor) return;
    _cascadeColor = enabled;
    for (Node* child : _children) {
        child->updateDisplayedColor(enabled ? _displayedColor : Color3B::WHITE);
    }
}

// --- Inspection -----------------------------------------------------------------------------

bool Node::isVisibleOnScreen() const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (!node->_visible) return false;
    }
    return true;
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().applyToRect(
        Rect(0, 0, _contentSize.width, _contentSize.height));
}

// --- Keyboard focus -------------------------------------------------------------------------

void Node::setKeyShortcut(KeyCode key, std::function<void()> action) {
    if (!_shortcuts) _shortcuts = std::make_unique<std::vector<KeyShortcut>>();
    for (KeyShortcut& shortcut : *_shortcuts) {
        if (shortcut.key != key) continue;
        shortcut.action = std::move(action);
        return;
    }
    _shortcuts->push_back({key, std::move(action)});
}

// The pointer leads into the node's table, so adding another shortcut may invalidate it. It can
// also point to an empty function, which stands for a plain press, so test the function before
// calling it.
const std::function<void()>* Node::keyShortcut(KeyCode key) const {
    if (!_shortcuts) return nullptr;
    for (const KeyShortcut& shortcut : *_shortcuts) {
        if (shortcut.key == key) return &shortcut.action;
    }
    return nullptr;
}

// --- Drawing --------------------------------------------------------------------------------

void Node::visit(DrawContext& context, const AffineTransform& parentToWorld) {
    if (!_visible) return;
    // The transform is handed down during the walk, which saves each node from climbing to the
    // root again.
    const AffineTransform toWorld = parentToWorld.after(getNodeToParentTransform());
    size_t i = 0;
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) {
        _children[i]->visit(context, toWorld);
    }
    draw(context, toWorld);
    for (; i < _children.size(); ++i)
        _children[i]->visit(context, toWorld);
}

// --- Lifecycle ------------------------------------------------------------------------------

void Node::onEnter() {
    _transitionFinished = false;
    // Loops over a copy, because a child's onEnter may add or remove children here and invalidate
    // the iterators. The other lifecycle methods do the same.
    const auto children = _children;
    for (Node* child : children)
        child->onEnter();
    _running = true;
    // Starts the actions and timers that were registered as paused while the node was off stage.
    resume();
}

void Node::onEnterTransitionDidFinish() {
    // addChild reads this flag to decide whether a late child gets the finished call at once.
    _transitionFinished = true;
    const auto children = _children;
    for (Node* child : children)
        child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    const auto children = _children;
    for (Node* child : children)
        child->onExitTransitionDidStart();
}

void Node::onExit() {
    // Cleared before the children exit, so a removeChild on this node from one of their hooks does
    // not send exit calls a second time.
    _running = false;
    _transitionFinished = false;
    pause();
    const auto children = _children;
    for (Node* child : children)
        child->onExit();
}

void Node::cleanup() {
    // Unlike pause, this drops the entries for good: a node added back after cleanup needs its
    // actions and timers set up again.
    stopAllActions();
    unscheduleAllCallbacks();
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    const auto children = _children;
    for (Node* child : children)
        child->cleanup();
}

// --- Actions --------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    // Off stage the action is added paused, so one given before addChild waits until onEnter
    // resumes it.
    actionManager().addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() {
    actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // The manager gets only the action and no target, so this is not limited to actions of this
    // node.
    actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return actionManager().getNumberOfRunningActionsInTarget(this);
}

// --- Timed callbacks ------------------------------------------------------------------------

void Node::schedule(const Scheduler::Callback& callback, float interval, const std::string& key) {
    // Passing the node as target lets pause, cleanup and the destructor find the timer; the key
    // tells it from the node's other timers.
    scheduler().schedule(callback, this, interval, !_running, key);
}

void Node::schedule(const Scheduler::Callback& callback, float interval, unsigned repeat,
                    float delay, const std::string& key) {
    scheduler().schedule(callback, this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(const Scheduler::Callback& callback, float delay, const std::string& key) {
    // A repeat count of zero means no further calls after the first one, made once the delay has
    // passed.
    scheduler().schedule(callback, this, 0, 0, delay, !_running, key);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
}

void Node::scheduleUpdate() {
    // The function holds a bare pointer to this node, so it must be unscheduled before the node is
    // gone, which cleanup and the destructor do.
    scheduler().scheduleUpdate([this](float dt) { update(dt); }, this, 0, !_running);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::pause() {
    // Reaches this node only; children are paused by their own onExit, so calling this directly
    // leaves them running.
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

void Node::resume() {
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

}  // namespace fw
