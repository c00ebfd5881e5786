// The base of the UI widgets: a node that takes touches through a one-by-one touch listener of
// its own (when touch is on), with enabled and bright states, touch and click callbacks, and a
// hit test that honours the visibility of every ancestor and the area of any scroll view
// around it. A widget inside a scroll view hands a touch that starts to drag over to the view.
#pragma once

#include <functional>
#include <string>

#include "framework/base/RefPtr.h"
#include "framework/scene/Node.h"

namespace fw {
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace fw

namespace fw::ui {

class ScrollView;

// Where a widget's pictures come from: picture files, or sprite frames of a loaded sheet.
enum class TextureResType { LOCAL, PLIST };

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    // How far (design points) a touch may travel inside a scroll view before it drags the view.
    static constexpr float kDragThreshold = 12;
    // The TrueType font of texts that were given none (a name of the font alias table).
    static constexpr const char* kDefaultFont = "fonts/ui.ttf";
    static constexpr float kDefaultFontSize = 24;

    Widget();
    ~Widget() override;
    bool init() override;

    // An enabled widget takes touches; a disabled one ignores them and shows its disabled look.
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // A widget that is not bright shows its disabled look (it may still take touches).
    void setBright(bool bright);
    bool isBright() const { return _bright; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isHighlighted() const { return _highlighted; }

    void addTouchEventListener(TouchCallback callback) { _touchCallback = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { _clickCallback = std::move(callback); }

    // True when the design point lies on the widget's touch area and nothing hides it there.
    bool hitTest(const Vec2& worldPoint) const;
    // The area that takes touches, in node space: the content rectangle unless widened.
    virtual Rect getTouchArea() const { return Rect(Vec2(), getContentSize()); }

    // Focusable while a tap on the centre of its touch area would reach a handler of its own;
    // a press is that tap, through the widget's own touch steps.
    bool isFocusable() const override;
    void pressByKey() override;

    void onEnter() override;
    void onExit() override;

protected:
    // The look of the states; subclasses show their pictures.
    virtual void onPressStateChanged() {}
    virtual void onBrightStateChanged() {}
    // Touch steps for subclasses (after the widget's own handling).
    virtual void onTouchBegan(Touch*) {}
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}
    void setHighlighted(bool highlighted);

    // Makes or reloads a picture child from a file or a sprite frame; false (warned) if missing.
    static bool loadPicture(Sprite* sprite, const std::string& name, TextureResType type);
    // The widget's own scroll view ancestor, or nullptr.
    ScrollView* enclosingScrollView() const;
    // Whether a touch beginning on the centre of the touch area would be taken now.
    bool takesTapNow() const;
    Vec2 touchAreaCentre() const;

private:
    void registerListener();
    void unregisterListener();
    bool handleBegan(Touch* touch);
    void handleMoved(Touch* touch);
    void handleEnded(Touch* touch);
    void handleCancelled(Touch* touch);
    void emit(TouchEventType type);
    // Gives the touch to the scroll view around the widget once it starts to drag.
    bool handOverToScrollView(Touch* touch);

    RefPtr<EventListenerTouchOneByOne> _listener;
    TouchCallback _touchCallback;
    ClickCallback _clickCallback;
    RefPtr<ScrollView> _draggingView;
    bool _enabled = true;
    bool _bright = true;
    bool _touchEnabled = false;
    bool _swallow = true;
    bool _highlighted = false;
};

}  // namespace fw::ui
