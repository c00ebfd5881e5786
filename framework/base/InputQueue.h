// Input waiting for the next frame: the host (or a test) queues touches in design coordinates
// and key presses from any moment; the director delivers them in order at the frame's input step.
#pragma once

#include <unordered_map>
#include <variant>
#include <vector>

#include "framework/base/Event.h"
#include "framework/base/Geometry.h"
#include "framework/base/RefPtr.h"
#include "framework/base/Touch.h"

namespace fw {

class EventDispatcher;

class InputQueue {
public:
    void pushTouch(int id, EventTouch::Phase phase, Vec2 designLocation);
    void pushKey(KeyCode code, bool pressed);
    bool empty() const { return _pending.empty(); }
    void clear();
    // Delivers everything queued; touches are dropped when `touchesEnabled` is false.
    void deliver(EventDispatcher& dispatcher, bool touchesEnabled);

private:
    struct TouchInput {
        int id;
        EventTouch::Phase phase;
        Vec2 location;
    };
    struct KeyInput {
        KeyCode code;
        bool pressed;
    };

    void deliverTouch(EventDispatcher& dispatcher, const TouchInput& input);

    std::vector<std::variant<TouchInput, KeyInput>> _pending;
    std::unordered_map<int, RefPtr<Touch>> _activeTouches;
};

}  // namespace fw
