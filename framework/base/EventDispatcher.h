// Delivers custom, touch and keyboard events to their listeners, synchronously.
// Order: fixed priorities below zero (lowest first), then listeners bound to nodes (the node
// drawn on top first), then fixed priorities above zero. Node-bound listeners hear events only
// while their node is running. Adding or removing listeners during a dispatch is safe: a removed
// listener is not called again, an added one is first called by the next dispatch.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/base/Event.h"
#include "framework/base/EventListener.h"
#include "framework/base/RefPtr.h"

namespace fw {

class EventListenerCustom;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // `priority` must not be 0, which is the place of the node-bound listeners.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    // A custom listener with fixed priority 1.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    void removeCustomEventListeners(const std::string& eventName);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    // Turns the touch and key listeners bound to `node` (and, recursive, to its whole subtree)
    // off or on; custom-event listeners are left as they are.
    void setInputListenersEnabled(Node* node, bool enabled, bool recursive = false);

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    size_t countListeners(const std::string& listenerId) const;

private:
    using ListenerList = std::vector<RefPtr<EventListener>>;

    bool addListener(EventListener* listener);
    ListenerList orderedListeners(const std::string& listenerId);
    void dispatchToListeners(Event* event, const ListenerList& listeners);
    void dispatchTouchEvent(EventTouch* event);
    void deliverTouch(EventTouch* event, Touch* touch, const ListenerList& listeners);
    static bool isActive(const EventListener& listener);
    static void callListener(EventListener& listener, Event* event);
    void refreshVisitOrder();

    std::unordered_map<std::string, ListenerList> _listeners;
    std::unordered_map<const Node*, unsigned> _visitOrder;
    unsigned long _visitOrderVersion = 0;
    unsigned _nextOrder = 0;
    bool _enabled = true;
};

}  // namespace fw
