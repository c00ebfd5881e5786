// Removes its target from its parent.
#include "framework/actions/RemoveSelf.h"

#include "framework/scene/Node.h"

namespace fw {

bool RemoveSelf::init(bool cleanup) {
    _cleanup = cleanup;
    return true;
}

void RemoveSelf::update(float t) {
    // The node may die here (its parent held the last reference): touch nothing after.
    _target->removeFromParentAndCleanup(_cleanup);
}

}  // namespace fw
