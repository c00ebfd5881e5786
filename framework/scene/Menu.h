// A node that holds menu items and turns touches into their activation: a touch that begins on
// an enabled item is claimed (and swallowed), the item under the finger is shown selected, and
// lifting the finger on an item activates it. Items are placed relative to the menu's origin,
// which starts at the centre of the window.
#pragma once

#include <vector>

#include "framework/base/RefPtr.h"
#include "framework/scene/MenuItem.h"

namespace fw {

class EventListenerTouchOneByOne;
class Touch;

class Menu : public Node {
public:
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    template <class... Items>
    static Menu* create(MenuItem* first, Items*... rest) {
        return createWithArray({first, rest...});
    }
    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // Lays the items out in a row or a column, centred on the origin.
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVerticallyWithPadding(float padding);

    void onEnter() override;
    void onExit() override;

    // The topmost enabled, visible item under a design point, or nullptr.
    MenuItem* itemAt(const Vec2& worldPoint) const;
    // The item a tap at the design point would press now (the menu on stage, shown, enabled
    // and its touches on), or nullptr.
    MenuItem* wouldTakeTapAt(const Vec2& worldPoint) const;
    // A tap that begins and ends at the design point, through the menu's own touch steps.
    void tapAt(const Vec2& worldPoint);

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled();
    bool isShownOnScreen() const;

    bool _enabled = true;
    RefPtr<MenuItem> _selectedItem;
    RefPtr<EventListenerTouchOneByOne> _listener;
};

}  // namespace fw
