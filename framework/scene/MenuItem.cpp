// One touchable item of a menu.
#include "framework/scene/MenuItem.h"

#include "framework/scene/Menu.h"

namespace fw {

// Keeps an item's callback and its selected and enabled flags, and hit-tests by mapping a design
// point into the item's own space. Focus and key presses hand the item's centre to the parent
// menu, so they obey the same checks as a finger.
MenuItem* MenuItem::create() {
    return fw::create<MenuItem>();
}

MenuItem* MenuItem::create(const Callback& callback) {
    MenuItem* item = create();
    item->initWithCallback(callback);
    return item;
}

bool MenuItem::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool MenuItem::initWithCallback(const Callback& callback) {
    _callback = callback;
    return true;
}

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    // The callback may remove the item; keep it alive until the call returns.
    retain();
    // A copy is called because the callback may set a new one on this item, which would destroy
    // the function while it runs.
    const Callback callback = _callback;
    callback(this);
    release();
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

Vec2 MenuItem::worldCentre() const {
    const Size& size = getContentSize();
    return convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

bool MenuItem::isFocusable() const {
    const auto* menu = dynamic_cast<const Menu*>(getParent());
    // If another item of the menu lies on top at this centre, the answer is that item and this one
    // gets no focus.
    return menu != nullptr && menu->wouldTakeTapAt(worldCentre()) == this;
}

void MenuItem::pressByKey() {
    if (auto* menu = dynamic_cast<Menu*>(getParent())) menu->tapAt(worldCentre());
}

}  // namespace fw
