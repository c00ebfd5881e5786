// Drives one inner action of a composite action by the composite's own clock.
#include "framework/actions/ActionCursor.h"

#include "framework/actions/Action.h"

namespace fw {

void ActionCursor::start(FiniteTimeAction* action, Node* target) {
    _action = action;
    _given = 0;
    if (_action != nullptr) _action->startWithTarget(target);
}

bool ActionCursor::advanceTo(double localTime) {
    if (_action == nullptr) return false;
    // Count what the action really received (a float), so rounding never adds up.
    const float dt = localTime > _given ? static_cast<float>(localTime - _given) : 0.0f;
    _given += dt;
    FiniteTimeAction* action = _action;
    action->step(dt);
    return _action == action && action->isDone();
}

void ActionCursor::stop() {
    FiniteTimeAction* action = _action;
    _action = nullptr;
    if (action != nullptr) action->stop();
}

}  // namespace fw
