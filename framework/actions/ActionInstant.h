// An action that does its whole work at once, on its first step (call, show, hide, remove).
#pragma once

#include "framework/actions/Action.h"

namespace fw {

// An action that does its whole work at once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }
    ActionInstant* clone() const override = 0;

private:
    bool _done = false;
};

}  // namespace fw
