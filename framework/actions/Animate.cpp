// Plays a frame animation on a node.
#include "framework/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "framework/scene/Node.h"

namespace fw {

bool Animate::init(Animation* animation) {
    if (animation == nullptr) return false;
    _animation = animation;
    return initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _shownAny = false;
}

// Frame k of the whole run shows from k x delay on; the slack lets a frame that is due on
// this step show on it despite rounding.
size_t Animate::frameIndexAt(float t) const {
    const size_t frames = _animation->getFrames().size();
    const size_t slots = frames * _animation->getLoops();
    const double delay = _animation->getDelayPerUnit();
    if (delay <= 0) return (slots - 1) % frames;
    const double time = static_cast<double>(t) * _duration + kTimeEpsilon;
    const double slot = std::clamp(std::floor(time / delay), 0.0, static_cast<double>(slots - 1));
    return static_cast<size_t>(slot) % frames;
}

void Animate::update(float t) {
    if (_animation->getFrames().empty() || _animation->getLoops() == 0) return;
    const size_t index = frameIndexAt(t);
    if (_shownAny && index == _shownIndex) return;
    _shownAny = true;
    _shownIndex = index;
    _target->setDisplayFrame(_animation->getFrames()[index].get());
}

}  // namespace fw
