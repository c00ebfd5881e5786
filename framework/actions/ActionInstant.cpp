// An action that does its whole work at once, on its first step.
#include "framework/actions/ActionInstant.h"

namespace fw {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float dt) {
    _done = true;
    update(1.0f);
}

}  // namespace fw
