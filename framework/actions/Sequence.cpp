// Runs actions one after another, handing leftover time on.
#include "framework/actions/Sequence.h"

#include <algorithm>

#include "framework/base/Log.h"

namespace fw {

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    for (FiniteTimeAction* action : actions) {
        if (action == nullptr) {
            Log::warning("Action", "a sequence was given a missing action; left out");
            continue;
        }
        _actions.emplace_back(action);
        _startTimes.push_back(total);
        total += action->getDuration();
    }
    return initWithDuration(static_cast<float>(total));
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : _actions)
        copies.push_back(action->clone());
    return create(copies);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    if (!_actions.empty()) _cursor.start(_actions.front().get(), target);
}

void Sequence::step(float dt) {
    _elapsed += dt;
    // Once the sequence is done, every part gets its full time whatever the rounding.
    advanceTo(isDone() ? std::max<double>(_elapsed, _duration) : _elapsed);
}

void Sequence::update(float t) {
    advanceTo(std::clamp(static_cast<double>(t), 0.0, 1.0) * _duration);
}

void Sequence::advanceTo(double time) {
    while (_cursor.isActive()) {
        if (!_cursor.advanceTo(time - _startTimes[_current])) return;
        if (!startNext()) return;
    }
}

// Ends the current action and starts the next; false when none is left or the sequence was
// stopped meanwhile (an action's end may stop its own target's actions).
bool Sequence::startNext() {
    _cursor.stop();
    if (_target == nullptr || ++_current >= _actions.size()) return false;
    _cursor.start(_actions[_current].get(), _target);
    return _cursor.isActive();
}

void Sequence::stop() {
    _cursor.stop();
    ActionInterval::stop();
}

}  // namespace fw
