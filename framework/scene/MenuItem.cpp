// One touchable item of a menu.
#include "framework/scene/MenuItem.h"

namespace fw {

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
    const Callback callback = _callback;
    callback(this);
    release();
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

}  // namespace fw
