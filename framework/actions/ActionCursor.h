// Drives one inner action of a composite action (sequence, spawn, repeat) by the composite's
// own clock: each advance steps the inner action by exactly the time it has not yet been given.
#pragma once

namespace fw {

class FiniteTimeAction;
class Node;

class ActionCursor {
public:
    // Starts `action` on `target`; it has been given no time yet.
    void start(FiniteTimeAction* action, Node* target);
    // Steps the action up to `localTime` seconds since its start (time never runs backward);
    // answers whether it is now done. An action stopped during its own step is not done.
    bool advanceTo(double localTime);
    // Stops the action if it is still running (finished or interrupted alike).
    void stop();
    bool isActive() const { return _action != nullptr; }

private:
    FiniteTimeAction* _action = nullptr;
    double _given = 0;
};

}  // namespace fw
