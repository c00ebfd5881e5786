// Runs an action over and over until stopped.
#include "framework/actions/RepeatForever.h"

#include "framework/base/Log.h"

namespace fw {

// Hands the loop the total time since the start rather than single steps, so a round's leftover
// time is not lost.
bool RepeatForever::init(FiniteTimeAction* action) {
    if (action == nullptr) {
        Log::warning("Action", "a repeat-forever needs an action to repeat");
        return false;
    }
    _loop.setAction(action);
    return true;
}

RepeatForever* RepeatForever::clone() const {
    return create(getInnerAction()->clone());
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0;
    _loop.start(target, ActionLoop::kForever);
}

void RepeatForever::step(float dt) {
    // Nothing resets this total during a run; as a double it still registers small frame steps
    // after hours.
    _elapsed += dt;
    _loop.advanceTo(_elapsed);
}

void RepeatForever::stop() {
    _loop.stop();
    Action::stop();
}

}  // namespace fw
