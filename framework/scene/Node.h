// The element of the scene graph: a transform (position, anchor, size, scale, rotation), a look
// (visibility, opacity and colour, both cascading to the children), children kept in z-order then
// in order of arrival, a lifecycle (enter, transition finished, exit, cleanup), and the actions and
// timed callbacks that run on it only while it is on stage.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Color.h"
#include "framework/base/Event.h"
#include "framework/base/Geometry.h"
#include "framework/base/Ref.h"
#include "framework/base/Scheduler.h"

namespace fw {

class Action;
class DrawContext;
class Scene;
class SpriteFrame;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    Node();
    static Node* create() { return fw::create<Node>(); }
    virtual bool init() { return true; }
    ~Node() override;

    // --- Identity and order -------------------------------------------------------------
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    int getLocalZOrder() const { return _localZOrder; }
    void setLocalZOrder(int z);

    // --- Tree ---------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // The scene this node hangs under, or nullptr.
    Scene* getScene() const;
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    // Bumped on every change of structure or order anywhere in any tree.
    static unsigned long sceneGraphVersion();
    // Bumped whenever any node's pixels may have changed (look, transform, picture, text) and
    // on every change of structure: a frame drawn at the same version would look the same.
    static unsigned long drawVersion();
    // Something drawn changed: the next frame is drawn. Every setter that changes pixels calls
    // it, in this class and in the drawing subclasses, as does a change of scene.
    static void markDirty();
    // `root` and everything under it in the order drawn: children with z-order below zero,
    // then the node, then its other children. The last one is drawn on top.
    static void collectInDrawOrder(Node* root, std::vector<Node*>& out);

    // --- Transform ----------------------------------------------------------------------
    const Vec2& getPosition() const { return _position; }
    void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(x, _position.y); }
    void setPositionY(float y) { setPosition(_position.x, y); }
    // Fraction of the content size that sits at the position: (0,0) lower left, (0.5,0.5) centre.
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Size& getContentSize() const { return _contentSize; }
    virtual void setContentSize(const Size& size);
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    // Degrees, clockwise.
    float getRotation() const { return _rotation; }
    void setRotation(float degrees);

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, with node points measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // --- Look ---------------------------------------------------------------------------
    bool isVisible() const { return _visible; }
    virtual void setVisible(bool visible);
    uint8_t getOpacity() const { return _realOpacity; }
    // Opacity as drawn: this node's times every ancestor's (cascading).
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setOpacity(uint8_t opacity);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void setColor(const Color3B& color);
    void setCascadeOpacityEnabled(bool enabled);
    void setCascadeColorEnabled(bool enabled);
    // Shows a picture frame (nullptr: no picture, a gap in an animation). Frame animations
    // (Animate) call this on their target; a sprite overrides it, a plain node shows nothing.
    virtual void setDisplayFrame(SpriteFrame* frame) {}

    // --- Inspection (scene dumps and scripted checks) ----------------------------------
    // The text the node shows (labels, text widgets), empty for others.
    virtual std::string describeText() const { return {}; }
    // The picture or sprite frame the node shows, empty for others.
    virtual std::string describePicture() const { return {}; }
    // Visible, and every ancestor visible too.
    bool isVisibleOnScreen() const;
    // The content rectangle in world (design) space.
    Rect getWorldBoundingBox() const;

    // --- Keyboard focus (FocusNavigator) ------------------------------------------------
    // A control the keyboard's focus may rest on now: one that a tap on it would press.
    virtual bool isFocusable() const { return false; }
    // Presses the control exactly as a tap on its centre would.
    virtual void pressByKey() {}
    // Moves the control's own value one step left (-1) or right (+1), as a slider does; false
    // when the arrow keys move the focus instead.
    virtual bool stepByKey(int direction) { return false; }
    // A focus scope (a popup) holds the keyboard's focus while it is the topmost one on stage:
    // only the controls in its subtree can be reached.
    void setFocusScope(bool scope) { _focusScope = scope; }
    bool isFocusScope() const { return _focusScope; }
    // A key that acts on this control wherever the focus is in its scope: `action`, or a press
    // when no action is given. A second shortcut for the same key replaces the first.
    void setKeyShortcut(KeyCode key, std::function<void()> action = nullptr);
    // The shortcut for `key`, or nullptr when the node has none.
    const std::function<void()>* keyShortcut(KeyCode key) const;

    // --- Drawing ------------------------------------------------------------------------
    // Draws the subtree in order: children with z < 0, this node, the other children. An
    // invisible node draws nothing below it.
    virtual void visit(DrawContext& context, const AffineTransform& parentToWorld);
    // Draws this node alone; `toWorld` maps node space to design space.
    virtual void draw(DrawContext& context, const AffineTransform& toWorld) {}

    // --- Lifecycle ----------------------------------------------------------------------
    // Subclasses call the base first. Children enter before the node marks itself running.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers and drops listeners, of this node and all below it.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // --- Actions ------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- Timed callbacks ----------------------------------------------------------------
    void schedule(const Scheduler::Callback& callback, float interval, const std::string& key);
    void schedule(const Scheduler::Callback& callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const Scheduler::Callback& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Calls update(dt) every frame while on stage.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // Pauses or resumes this node's actions, timers and listeners' node checks.
    void pause();
    void resume();

protected:
    // Children reordered or inserted: re-sorts and bumps the version.
    void insertChild(Node* child, int localZOrder);
    void updateDisplayedOpacity(uint8_t parentOpacity);
    void updateDisplayedColor(const Color3B& parentColor);
    void markTransformDirty() {
        _transformDirty = true;
        markDirty();
    }
    // The displayed colour with the displayed opacity, as drawing nodes tint with.
    Color4B displayedColor4B() const { return Color4B(_displayedColor, _displayedOpacity); }

private:
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    int _tag = kInvalidTag;
    std::string _name;
    int _localZOrder = 0;
    unsigned long _orderOfArrival = 0;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1;
    float _scaleY = 1;
    float _rotation = 0;
    // The node-to-parent transform, worked out again only after the transform changed.
    mutable AffineTransform _transform;
    mutable bool _transformDirty = true;

    bool _visible = true;
    uint8_t _realOpacity = 255;
    uint8_t _displayedOpacity = 255;
    Color3B _realColor;
    Color3B _displayedColor;
    bool _cascadeOpacity = true;
    bool _cascadeColor = true;

    bool _running = false;
    bool _transitionFinished = false;

    struct KeyShortcut {
        KeyCode key;
        std::function<void()> action;
    };
    // Most nodes have none: the table is made by the first shortcut.
    std::unique_ptr<std::vector<KeyShortcut>> _shortcuts;
    bool _focusScope = false;
};

}  // namespace fw
