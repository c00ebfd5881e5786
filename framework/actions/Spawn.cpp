// Runs actions side by side.
#include "framework/actions/Spawn.h"

#include <algorithm>

#include "framework/base/Log.h"

namespace fw {

// Gives each action its own cursor at the same index and drives them all with one time counted
// from the spawn's start. That time comes from step in a plain run and from update under an ease.
bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (action == nullptr) {
            Log::warning("Action", "a spawn was given a missing action; left out");
            continue;
        }
        _actions.emplace_back(action);
        longest = std::max(longest, action->getDuration());
    }
    _cursors.resize(_actions.size());
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : _actions)
        copies.push_back(action->clone());
    return create(copies);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Ends early if a start stopped the spawn, so no later action starts without a target.
    for (size_t i = 0; i < _actions.size() && _target != nullptr; ++i) {
        _cursors[i].start(_actions[i].get(), target);
    }
}

void Spawn::step(float dt) {
    _elapsed += dt;
    // On the last step the time is at least _duration, so rounding cannot leave the longest action
    // short.
    advanceTo(isDone() ? std::max<double>(_elapsed, _duration) : _elapsed);
}

void Spawn::update(float t) {
    // An ease's overshoot is cut off: 1.1 counts as 1.
    advanceTo(std::clamp(static_cast<double>(t), 0.0, 1.0) * _duration);
}

void Spawn::advanceTo(double time) {
    for (ActionCursor& cursor : _cursors) {
        if (cursor.advanceTo(time)) cursor.stop();
        // An action may have stopped the spawn itself (by cleaning up its target).
        if (_target == nullptr) return;
    }
}

void Spawn::stop() {
    for (ActionCursor& cursor : _cursors)
        cursor.stop();
    ActionInterval::stop();
}

}  // namespace fw
