// Makes its target invisible, at once.
#include "framework/actions/Hide.h"

#include "framework/scene/Node.h"

namespace fw {

void Hide::update(float t) {
    _target->setVisible(false);
}

}  // namespace fw
