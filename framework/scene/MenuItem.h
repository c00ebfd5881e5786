// One touchable item of a menu. The plain item is a transparent rectangle of its content size;
// the sprite and image items show pictures. Activating an item calls back with the item.
#pragma once

#include <functional>

#include "framework/base/Ref.h"
#include "framework/scene/Node.h"

namespace fw {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref*)>;

    // A transparent item: give it a content size to make it touchable.
    static MenuItem* create();
    static MenuItem* create(const Callback& callback);
    bool init() override;
    bool initWithCallback(const Callback& callback);

    void setCallback(const Callback& callback) { _callback = callback; }
    virtual void activate();
    virtual void selected() { _selected = true; }
    virtual void unselected() { _selected = false; }
    bool isSelected() const { return _selected; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // Whether the design point falls on the item, whatever its rotation, scale and anchor.
    bool containsWorldPoint(const Vec2& worldPoint) const;
    // The item's centre in design space, where a key's press lands.
    Vec2 worldCentre() const;

    // Focusable while its menu would take a tap on its centre; a press is that tap.
    bool isFocusable() const override;
    void pressByKey() override;

private:
    Callback _callback;
    bool _selected = false;
    bool _enabled = true;
};

}  // namespace fw
