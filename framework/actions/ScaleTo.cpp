// Scales a node from its present scale to a fixed scale.
#include "framework/actions/ScaleTo.h"

#include <cmath>

#include "framework/scene/Node.h"

namespace fw {

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    _endX = scaleX;
    _endY = scaleY;
    return initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const {
    return create(_duration, _endX, _endY);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    _target->setScale(std::lerp(_startX, _endX, t), std::lerp(_startY, _endY, t));
}

}  // namespace fw
