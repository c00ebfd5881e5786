// Moves a node in a straight line to a fixed position.
#include "framework/actions/MoveTo.h"

#include <cmath>

#include "framework/scene/Node.h"

namespace fw {

bool MoveTo::init(float duration, const Vec2& position) {
    _end = position;
    return initWithDuration(duration);
}

MoveTo* MoveTo::clone() const {
    return create(_duration, _end);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveTo::update(float t) {
    // std::lerp lands exactly on the end at t = 1.
    _target->setPosition(std::lerp(_start.x, _end.x, t), std::lerp(_start.y, _end.y, t));
}

}  // namespace fw
