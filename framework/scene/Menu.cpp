// A node that holds menu items and turns touches into their activation.
#include "framework/scene/Menu.h"

#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/base/Touch.h"

namespace fw {

// Follows a touch from press to release over the menu's items. onEnter registers a swallowing
// listener and onExit removes it; in between, onTouchBegan claims a touch only if itemAt finds an
// item, onTouchMoved moves the highlight to what lies under the finger, and onTouchEnded activates
// the item. _selectedItem carries the highlight between these calls and, while set, turns away a
// second touch. tapAt plays a press and release through the same handlers.
Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = fw::create<Menu>();
    if (menu != nullptr) menu->initWithArray(items);
    return menu;
}

bool Menu::init() {
    const Size size = Director::getInstance()->getWinSize();
    setContentSize(size);
    // The origin, where items at (0, 0) stand, is the window's centre.
    setAnchorPoint(Vec2(0, 0));
    setPosition(size.width / 2, size.height / 2);
    return true;
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    int z = 0;
    for (MenuItem* item : items) {
        // Later items get a higher z; null entries are skipped and use none up.
        if (item != nullptr) addChild(item, z++);
    }
    return true;
}

void Menu::onEnter() {
    Node::onEnter();
    if (_listener) return;
    _listener = EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    _listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    _listener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    _listener->onTouchCancelled = [this](Touch*, Event*) { onTouchCancelled(); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        _listener.get(), this);
}

void Menu::onExit() {
    // Comes first so that an item held down while the menu leaves the stage does not keep its
    // highlight.
    onTouchCancelled();
    if (_listener) Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
    _listener = nullptr;
    Node::onExit();
}

bool Menu::isShownOnScreen() const {
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
    const auto& children = getChildren();
    // Goes from the last child back, so where two items overlap the later one wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item == nullptr || !item->isVisible() || !item->isEnabled()) continue;
        if (item->containsWorldPoint(worldPoint)) return item;
    }
    return nullptr;
}

MenuItem* Menu::wouldTakeTapAt(const Vec2& worldPoint) const {
    if (!_enabled || _selectedItem || !_listener || !_listener->isEnabled() || !isRunning() ||
        !isShownOnScreen()) {
        return nullptr;
    }
    return itemAt(worldPoint);
}

void Menu::tapAt(const Vec2& worldPoint) {
    if (wouldTakeTapAt(worldPoint) == nullptr) return;
    // The item's action may drop the last other reference to this menu, which must outlive
    // onTouchEnded.
    RefPtr<Menu> keepAlive(this);
    RefPtr<Touch> touch(new Touch(0, worldPoint));
    touch->release();
    if (onTouchBegan(touch.get())) onTouchEnded(touch.get());
}

bool Menu::onTouchBegan(Touch* touch) {
    if (!_enabled || _selectedItem || !isShownOnScreen()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (item == nullptr) return false;
    _selectedItem = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    MenuItem* item = itemAt(touch->getLocation());
    if (item == _selectedItem.get()) return;
    if (_selectedItem) _selectedItem->unselected();
    // Becomes null off the items; sliding back onto one selects it again.
    _selectedItem = item;
    if (item != nullptr) item->selected();
}

void Menu::onTouchEnded(Touch* touch) {
    // Emptied before activate runs, so the action finds the menu free for another tap, while the
    // local reference keeps the item alive.
    RefPtr<MenuItem> item = std::move(_selectedItem);
    if (!item) return;
    item->unselected();
    if (item->containsWorldPoint(touch->getLocation())) item->activate();
}

void Menu::onTouchCancelled() {
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = nullptr;
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // Starting at -padding cancels the one added after the last item. Widths 40 and 60 with a
    // padding of 10 make 110, so x starts at -55 and the items stand at -35 and 25.
    float width = -padding;
    for (Node* child : getChildren())
        width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    float height = -padding;
    for (Node* child : getChildren())
        height += child->getContentSize().height * child->getScaleY() + padding;
    // Starts at the top and works down, so the first child is uppermost: two items 20 high with a
    // padding of 10 stand at 15 and -15.
    float y = height / 2;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

}  // namespace fw
