// A listener for key presses and releases (the back key among them).
#pragma once

#include <functional>

#include "framework/base/Event.h"
#include "framework/base/EventListener.h"

namespace fw {

class EventListenerKeyboard : public EventListener {
public:
    static constexpr const char* kListenerId = "__keyboard";

    static EventListenerKeyboard* create() {
        auto* listener = new EventListenerKeyboard();
        listener->autorelease();
        return listener;
    }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Kind::Keyboard, kListenerId) {}
};

}  // namespace fw
