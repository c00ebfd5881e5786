// An action spread over its duration.
#include "framework/actions/ActionInterval.h"

#include <algorithm>

namespace fw {

bool ActionInterval::initWithDuration(float duration) {
    _duration = std::max(0.0f, duration);
    _elapsed = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
}

void ActionInterval::step(float dt) {
    _elapsed += dt;
    const double t = _duration <= 0 ? 1.0 : std::clamp(_elapsed / _duration, 0.0, 1.0);
    // Within kTimeEpsilon of the end the fraction is exactly 1, so the last step applies the full
    // end state: 0.99995 s into a 1 s action gives 1, not 0.99995.
    update(isDone() ? 1.0f : static_cast<float>(t));
}

bool ActionInterval::isDone() const {
    return _elapsed + kTimeEpsilon >= _duration;
}

double ActionInterval::getOvershoot() const {
    // An action that is done through the slack may have elapsed less than its duration; that
    // counts as 0, not negative.
    return isDone() ? std::max(0.0, _elapsed - _duration) : 0.0;
}

}  // namespace fw
