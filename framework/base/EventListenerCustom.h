// A listener for one named custom event.
#pragma once

#include <functional>

#include "framework/base/Event.h"
#include "framework/base/EventListener.h"

namespace fw {

// Ties a callback to an event name, which it passes to the base as the listener id the dispatcher
// looks it up by. Objects from create() are autoreleased, so one outlives the frame only if
// something, such as the dispatcher, holds it.
class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    static EventListenerCustom* create(const std::string& eventName, Callback callback) {
        auto* listener = new EventListenerCustom(eventName, std::move(callback));
        listener->autorelease();
        return listener;
    }

    void invoke(EventCustom* event) const {
        if (_callback) _callback(event);
    }

private:
    EventListenerCustom(const std::string& eventName, Callback callback)
        : EventListener(Kind::Custom, eventName), _callback(std::move(callback)) {}

    Callback _callback;
};

}  // namespace fw
