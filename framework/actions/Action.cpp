// The base of every timed action run on a node.
#include "framework/actions/Action.h"

namespace fw {

void Action::startWithTarget(Node* target) {
    _target = target;
}

void Action::stop() {
    _target = nullptr;
}

}  // namespace fw
