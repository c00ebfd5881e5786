// Turns a node by a number of degrees from its present rotation.
#include "framework/actions/RotateBy.h"

#include <cmath>

#include "framework/scene/Node.h"

namespace fw {

bool RotateBy::init(float duration, float degrees) {
    _degrees = degrees;
    return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const {
    return create(_duration, _degrees);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    _target->setRotation(std::lerp(_start, _start + _degrees, t));
}

}  // namespace fw
