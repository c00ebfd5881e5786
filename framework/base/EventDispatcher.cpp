// Delivers custom, touch and keyboard events to their listeners, synchronously.
#include "framework/base/EventDispatcher.h"

#include <algorithm>

#include "framework/base/Director.h"
#include "framework/base/EventListenerCustom.h"
#include "framework/base/EventListenerKeyboard.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/base/Touch.h"
#include "framework/scene/Node.h"
#include "framework/scene/Scene.h"

namespace fw {
namespace {

// Numbers nodes in the order they are drawn: children below zero, the node, the others.
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, unsigned>& order,
                       unsigned& next) {
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], order, next);
    }
    order[node] = next++;
    for (; i < children.size(); ++i)
        numberInDrawOrder(children[i], order, next);
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

// Returns false for null or for a listener already registered, so a listener stands in at most one
// list, once. The running number in _order later decides between listeners of equal rank.
bool EventDispatcher::addListener(EventListener* listener) {
    if (listener == nullptr || listener->_registered) return false;
    listener->_registered = true;
    listener->_order = _nextOrder++;
    _listeners[listener->getListenerId()].emplace_back(listener);
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (node == nullptr) return;
    // The binding is written only while the listener is unregistered; adding a live one again
    // leaves its node and priority as they were. The node is kept as a plain pointer, so its
    // listeners must be removed before it is freed.
    if (listener != nullptr && !listener->_registered) {
        listener->_node = node;
        listener->_fixedPriority = 0;
    }
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    // Returns without registering, since orderedListeners() reads priority 0 as node-bound.
    if (priority == 0) return;
    if (listener != nullptr && !listener->_registered) {
        listener->_node = nullptr;
        listener->_fixedPriority = priority;
    }
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(
    const std::string& eventName, std::function<void(EventCustom*)> callback) {
    auto* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    // The listener is autoreleased, but the list holds its own reference, so the pointer stays
    // good until the listener is removed.
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener == nullptr || !listener->_registered) return;
    // The flag is cleared before the erase for two reasons: a dispatch in progress walks its own
    // copy of the list and learns of the removal only from this flag, and the erase may drop the
    // last reference, after which the listener must not be touched.
    listener->_registered = false;
    listener->_node = nullptr;
    auto found = _listeners.find(listener->getListenerId());
    if (found == _listeners.end()) return;
    std::erase_if(found->second, [listener](const auto& l) { return l.get() == listener; });
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    auto found = _listeners.find(eventName);
    if (found == _listeners.end()) return;
    // Swapping the list out first means that listeners are freed only when this local list goes,
    // with the map's entry already empty.
    ListenerList removed;
    removed.swap(found->second);
    for (auto& listener : removed) {
        listener->_registered = false;
        listener->_node = nullptr;
    }
}

// Goes through every list once for each node, so a recursive call on 10 nodes with 50 listeners
// registered makes up to 500 checks.
void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (node == nullptr) return;
    for (auto& [id, list] : _listeners) {
        std::erase_if(list, [node](const RefPtr<EventListener>& listener) {
            if (listener->_node != node) return false;
            listener->_registered = false;
            listener->_node = nullptr;
            return true;
        });
    }
    if (!recursive) return;
    for (Node* child : node->getChildren())
        removeEventListenersForTarget(child, true);
}

// Changes only the enabled flag, so listeners keep their place in the order. Since isActive()
// reads the flag before each call, the change also takes effect within a running dispatch. A
// listener bound to the node later is not affected by an earlier call.
void EventDispatcher::setInputListenersEnabled(Node* node, bool enabled, bool recursive) {
    if (node == nullptr) return;
    for (const char* id :
         {EventListenerTouchOneByOne::kListenerId, EventListenerKeyboard::kListenerId}) {
        const auto found = _listeners.find(id);
        if (found == _listeners.end()) continue;
        for (auto& listener : found->second) {
            if (listener->_node == node) listener->setEnabled(enabled);
        }
    }
    if (!recursive) return;
    for (Node* child : node->getChildren())
        setInputListenersEnabled(child, enabled, true);
}

void EventDispatcher::removeAllEventListeners() {
    // Listeners may outlive the lists through references held elsewhere, so each is marked
    // unregistered and loses its node before the lists go.
    for (auto& [id, list] : _listeners) {
        for (auto& listener : list) {
            listener->_registered = false;
            listener->_node = nullptr;
        }
    }
    _listeners.clear();
}

// Disabled listeners count too, as they stay in the list.
size_t EventDispatcher::countListeners(const std::string& listenerId) const {
    const auto found = _listeners.find(listenerId);
    return found == _listeners.end() ? 0 : found->second.size();
}

// Rebuilds the draw numbers only when the scene graph's version has changed or the map is empty.
// Without a running scene the map stays empty, so the next call tries again.
void EventDispatcher::refreshVisitOrder() {
    if (_visitOrderVersion == Node::sceneGraphVersion() && !_visitOrder.empty()) return;
    _visitOrder.clear();
    _visitOrderVersion = Node::sceneGraphVersion();
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene == nullptr) return;
    std::vector<Node*> drawn;
    Node::collectInDrawOrder(scene, drawn);
    // Numbers start at 1 because orderedListeners() uses 0 for a node that is not drawn: three
    // drawn nodes get 1, 2 and 3.
    for (unsigned i = 0; i < drawn.size(); ++i)
        _visitOrder[drawn[i]] = i + 1;
}

// Returns a sorted copy whose references keep the listeners alive during the dispatch, even if a
// callback removes them; the registered list itself stays unsorted.
EventDispatcher::ListenerList EventDispatcher::orderedListeners(const std::string& listenerId) {
    const auto found = _listeners.find(listenerId);
    if (found == _listeners.end()) return {};
    ListenerList list = found->second;
    const bool anyNodeBound = std::any_of(
        list.begin(), list.end(), [](const auto& l) { return l->getSceneGraphNode() != nullptr; });
    // The draw order is needed only for node-bound listeners, so lists with fixed priorities alone
    // skip the walk over the scene.
    if (anyNodeBound) refreshVisitOrder();
    auto drawOrder = [this](const EventListener& l) -> unsigned {
        const auto at = _visitOrder.find(l.getSceneGraphNode());
        return at == _visitOrder.end() ? 0 : at->second;
    };
    // Groups: 0 fixed below zero, 1 node-bound, 2 fixed above zero.
    auto group = [](const EventListener& l) {
        return l.getFixedPriority() < 0 ? 0 : (l.getFixedPriority() == 0 ? 1 : 2);
    };
    // Higher draw numbers come first, but lower fixed priorities do. Listeners with priorities 5
    // and -2 and two on nodes drawn 3rd and 7th are called in the order -2, 7th, 3rd, 5. Ties go
    // to the one added first.
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        const int ga = group(*a), gb = group(*b);
        if (ga != gb) return ga < gb;
        if (ga == 1) {
            const unsigned oa = drawOrder(*a), ob = drawOrder(*b);
            if (oa != ob) return oa > ob;
        } else if (a->getFixedPriority() != b->getFixedPriority()) {
            return a->getFixedPriority() < b->getFixedPriority();
        }
        return a->_order < b->_order;
    });
    return list;
}

// Asked just before each call and not when the list is copied, because an earlier callback may
// have removed or disabled the listener or stopped its node.
bool EventDispatcher::isActive(const EventListener& listener) {
    if (!listener.isRegistered() || !listener.isEnabled()) return false;
    const Node* node = listener.getSceneGraphNode();
    return node == nullptr ? listener.getFixedPriority() != 0 : node->isRunning();
}

void EventDispatcher::callListener(EventListener& listener, Event* event) {
    switch (listener.getKind()) {
        case EventListener::Kind::Custom:
            static_cast<EventListenerCustom&>(listener).invoke(static_cast<EventCustom*>(event));
            break;
        case EventListener::Kind::Keyboard: {
            auto& keyboard = static_cast<EventListenerKeyboard&>(listener);
            auto* key = static_cast<EventKeyboard*>(event);
            const auto& handler = key->isPressed() ? keyboard.onKeyPressed : keyboard.onKeyReleased;
            if (handler) handler(key->getKeyCode(), event);
            break;
        }
        // Touch handlers are called by deliverTouch(), which also needs the single touch and its
        // claim.
        case EventListener::Kind::TouchOneByOne:
            break;
    }
}

void EventDispatcher::dispatchToListeners(Event* event, const ListenerList& listeners) {
    for (const auto& listener : listeners) {
        if (!isActive(*listener)) continue;
        event->setCurrentTarget(listener->getSceneGraphNode());
        callListener(*listener, event);
        if (event->isStopped()) break;
    }
    // The target is reset so that the event does not point to a node once the dispatch is over.
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchEvent(Event* event) {
    // While the dispatcher is disabled, events are dropped, not kept for later.
    if (!_enabled || event == nullptr) return;
    switch (event->getType()) {
        case Event::Type::Custom:
            dispatchToListeners(event,
                                orderedListeners(static_cast<EventCustom*>(event)->getEventName()));
            break;
        case Event::Type::Keyboard:
            dispatchToListeners(event, orderedListeners(EventListenerKeyboard::kListenerId));
            break;
        case Event::Type::Touch:
            dispatchTouchEvent(static_cast<EventTouch*>(event));
            break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    // The event lives on the stack, so listeners must not keep its pointer after they return.
    EventCustom event(eventName, userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    // All touches of the event share one copy of the list, so a listener added while the first
    // touch is handled does not hear the second.
    const ListenerList listeners = orderedListeners(EventListenerTouchOneByOne::kListenerId);
    for (Touch* touch : event->getTouches())
        deliverTouch(event, touch, listeners);
}

// Offers one touch to the listeners in order. A listener hears the later phases only if it claimed
// the touch by returning true from onTouchBegan.
void EventDispatcher::deliverTouch(EventTouch* event, Touch* touch, const ListenerList& listeners) {
    const auto phase = event->getPhase();
    for (const auto& entry : listeners) {
        auto& listener = static_cast<EventListenerTouchOneByOne&>(*entry);
        const bool ending =
            phase == EventTouch::Phase::Ended || phase == EventTouch::Phase::Cancelled;
        if (!isActive(listener)) {
            // An inactive listener gets no call, but its claim still ends with the touch and
            // cannot carry over to a later one. During other phases it keeps the claim.
            if (ending) listener.unclaim(touch);
            continue;
        }
        event->setCurrentTarget(listener.getSceneGraphNode());
        bool claimed = false;
        if (phase == EventTouch::Phase::Began) {
            // Without an onTouchBegan handler a listener claims nothing, so its other handlers are
            // not called either.
            claimed = listener.onTouchBegan && listener.onTouchBegan(touch, event);
            if (claimed) listener.claim(touch);
        } else if (listener.hasClaimed(touch)) {
            claimed = true;
            // The claim is dropped before the handler runs, so it is gone by the time onTouchEnded
            // or onTouchCancelled is called.
            if (ending) listener.unclaim(touch);
            const auto& handler = phase == EventTouch::Phase::Moved   ? listener.onTouchMoved
                                  : phase == EventTouch::Phase::Ended ? listener.onTouchEnded
                                                                      : listener.onTouchCancelled;
            if (handler) handler(touch, event);
        }
        // A swallowing listener that claims the touch hides it from those after it: if a button on
        // top swallows the Began phase, a panel below never claims the touch and ignores its
        // moves.
        if ((claimed && listener.isSwallowTouches()) || event->isStopped()) break;
    }
    event->setCurrentTarget(nullptr);
}

}  // namespace fw
