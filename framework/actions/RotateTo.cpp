// Turns a node to a fixed angle the short way round.
#include "framework/actions/RotateTo.h"

#include <cmath>

#include "framework/scene/Node.h"

namespace fw {

bool RotateTo::init(float duration, float degrees) {
    _end = degrees;
    return initWithDuration(duration);
}

RotateTo* RotateTo::clone() const {
    return create(_duration, _end);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The present angle, written as the turn of at most half a circle away from the end.
    const float turn = std::remainder(_end - target->getRotation(), 360.0f);
    _start = _end - turn;
}

void RotateTo::update(float t) {
    _target->setRotation(std::lerp(_start, _end, t));
}

}  // namespace fw
