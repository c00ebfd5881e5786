// Input waiting for the next frame.
#include "framework/base/InputQueue.h"

#include "framework/base/EventDispatcher.h"

namespace fw {

// Buffers input and later turns it into events, in the order queued. Both kinds of push go past
// the observer into one list, which deliver drains. Between began and ended or cancelled, one
// Touch per id is kept, so that its moves know their earlier locations.
void InputQueue::pushTouch(int id, EventTouch::Phase phase, Vec2 designLocation) {
    push(TouchInput{id, phase, designLocation});
}

void InputQueue::pushKey(KeyCode code, bool pressed) {
    push(KeyInput{code, pressed});
}

void InputQueue::push(Input input) {
    if (_observer) _observer(input);
    _pending.push_back(input);
}

void InputQueue::clear() {
    _pending.clear();
    // A finger still down is forgotten too: its later moves and end are ignored until a new began.
    _activeTouches.clear();
}

void InputQueue::deliver(EventDispatcher& dispatcher, bool touchesEnabled) {
    std::vector<Input> pending;
    // Taking the list first means that input pushed by a listener waits for the next call and
    // cannot disturb the loop.
    pending.swap(_pending);
    for (const auto& input : pending) {
        if (const auto* key = std::get_if<KeyInput>(&input)) {
            EventKeyboard event(key->code, key->pressed);
            dispatcher.dispatchEvent(&event);
        } else if (touchesEnabled) {
            deliverTouch(dispatcher, std::get<TouchInput>(input));
        }
    }
}

void InputQueue::deliverTouch(EventDispatcher& dispatcher, const TouchInput& input) {
    RefPtr<Touch> touch;
    if (input.phase == EventTouch::Phase::Began) {
        auto* fresh = new Touch(input.id, input.location);
        touch = fresh;
        // The RefPtr holds its own reference by now, so this drops the creator's and the count
        // goes from 2 to 1.
        fresh->release();
        _activeTouches[input.id] = touch;
    } else {
        const auto found = _activeTouches.find(input.id);
        if (found == _activeTouches.end()) return;
        touch = found->second;
        touch->moveTo(input.location);
    }
    if (input.phase == EventTouch::Phase::Ended || input.phase == EventTouch::Phase::Cancelled) {
        // The id is free again before the listeners run; the local RefPtr keeps the touch alive
        // through the dispatch.
        _activeTouches.erase(input.id);
    }
    EventTouch event(input.phase, {touch.get()});
    dispatcher.dispatchEvent(&event);
}

}  // namespace fw
