// Makes its target visible, at once.
#include "framework/actions/Show.h"

#include "framework/scene/Node.h"

namespace fw {

void Show::update(float t) {
    _target->setVisible(true);
}

}  // namespace fw
