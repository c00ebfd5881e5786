// Runs one action round after round on a target for a repeating action.
#include "framework/actions/ActionLoop.h"

#include "framework/actions/Action.h"

namespace fw {

void ActionLoop::start(Node* target, unsigned long rounds) {
    _target = target;
    _rounds = rounds;
    _completed = 0;
    if (_action && rounds > 0) _cursor.start(_action.get(), target);
}

void ActionLoop::advanceTo(double time) {
    const double roundTime = _action ? _action->getDuration() : 0.0;
    while (_cursor.isActive()) {
        if (!_cursor.advanceTo(time - static_cast<double>(_completed) * roundTime)) return;
        if (!finishRound()) return;
        if (roundTime <= 0 && _rounds == kForever) return;
    }
}

// Ends the round just done and starts the next; false when there is none or the loop was
// stopped meanwhile (a round's end may stop its own target's actions).
bool ActionLoop::finishRound() {
    _cursor.stop();
    ++_completed;
    if (_target == nullptr || _completed >= _rounds) return false;
    _cursor.start(_action.get(), _target);
    return _cursor.isActive();
}

void ActionLoop::stop() {
    _target = nullptr;
    _cursor.stop();
}

}  // namespace fw
