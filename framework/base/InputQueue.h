// Input waiting for the next frame: the host (or a test) queues touches in design coordinates
// and key presses from any moment; the director delivers them in order at the frame's input step.
#pragma once

#include <functional>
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
    struct TouchInput {
        int id;
        EventTouch::Phase phase;
        Vec2 location;
    };
    struct KeyInput {
        KeyCode code;
        bool pressed;
    };
    using Input = std::variant<TouchInput, KeyInput>;

    void pushTouch(int id, EventTouch::Phase phase, Vec2 designLocation);
    void pushKey(KeyCode code, bool pressed);
    bool empty() const { return _pending.empty(); }
    void clear();
    // Delivers everything queued; touches are dropped when `touchesEnabled` is false.
    void deliver(EventDispatcher& dispatcher, bool touchesEnabled);
    // Told of every input as it is queued, whoever queues it (a recorded run writes them down).
    void setObserver(std::function<void(const Input&)> observer) {
        _observer = std::move(observer);
    }

private:
    void push(Input input);
    void deliverTouch(EventDispatcher& dispatcher, const TouchInput& input);

    std::vector<Input> _pending;
    std::function<void(const Input&)> _observer;
    std::unordered_map<int, RefPtr<Touch>> _activeTouches;
};

}  // namespace fw
