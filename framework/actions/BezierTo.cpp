// Moves a node along a cubic Bezier curve to a fixed position.
#include "framework/actions/BezierTo.h"

#include "framework/scene/Node.h"

namespace fw {

bool BezierTo::init(float duration, const Path& path) {
    _path = path;
    return initWithDuration(duration);
}

BezierTo* BezierTo::clone() const {
    return create(_duration, _path);
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void BezierTo::update(float t) {
    const float u = 1 - t;
    const Vec2 point = _start * (u * u * u) + _path.controlPoint1 * (3 * u * u * t) +
                       _path.controlPoint2 * (3 * u * t * t) + _path.endPosition * (t * t * t);
    _target->setPosition(point);
}

}  // namespace fw
