// Runs an action a fixed number of times in a row.
#include "framework/actions/Repeat.h"

#include <algorithm>

#include "framework/base/Log.h"

namespace fw {

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (action == nullptr) {
        Log::warning("Action", "a repeat needs an action to repeat");
        return false;
    }
    _loop.setAction(action);
    _times = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const {
    return create(getInnerAction()->clone(), _times);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _loop.start(target, _times);
}

void Repeat::step(float dt) {
    _elapsed += dt;
    // Once done, the last round gets its full time whatever the rounding.
    _loop.advanceTo(isDone() ? std::max<double>(_elapsed, _duration) : _elapsed);
}

void Repeat::update(float t) {
    _loop.advanceTo(std::clamp(static_cast<double>(t), 0.0, 1.0) * _duration);
}

void Repeat::stop() {
    _loop.stop();
    ActionInterval::stop();
}

}  // namespace fw
