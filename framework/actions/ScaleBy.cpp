// Scales a node by a factor of its scale at the start.
#include "framework/actions/ScaleBy.h"

namespace fw {

bool ScaleBy::init(float duration, float factorX, float factorY) {
    _factorX = factorX;
    _factorY = factorY;
    return ScaleTo::init(duration, factorX, factorY);
}

ScaleBy* ScaleBy::clone() const {
    return create(_duration, _factorX, _factorY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    _endX = _startX * _factorX;
    _endY = _startY * _factorY;
}

}  // namespace fw
