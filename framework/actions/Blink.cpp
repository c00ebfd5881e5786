// Makes a node blink a number of times over its duration.
#include "framework/actions/Blink.h"

#include <cmath>

#include "framework/scene/Node.h"

namespace fw {

bool Blink::init(float duration, unsigned times) {
    _times = times;
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _originallyVisible = target->isVisible();
}

void Blink::update(float t) {
    if (_times == 0) return;
    const float share = 1.0f / static_cast<float>(_times);
    _target->setVisible(std::fmod(t, share) > share / 2);
}

void Blink::stop() {
    if (_target != nullptr) _target->setVisible(_originallyVisible);
    ActionInterval::stop();
}

}  // namespace fw
