// Moves a node by an offset from wherever it stands.
#include "framework/actions/MoveBy.h"

#include "framework/scene/Node.h"

namespace fw {

bool MoveBy::init(float duration, const Vec2& offset) {
    _offset = offset;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const {
    return create(_duration, _offset);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
    _lastSet = _start;
}

void MoveBy::update(float t) {
    // Whatever moved the node since our last step moves our path along with it.
    _start += _target->getPosition() - _lastSet;
    _lastSet = _start + _offset * t;
    _target->setPosition(_lastSet);
}

}  // namespace fw
