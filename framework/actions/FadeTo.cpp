// Changes a node's opacity from its present value to a fixed one.
#include "framework/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "framework/scene/Node.h"

namespace fw {

bool FadeTo::init(float duration, uint8_t opacity) {
    _end = opacity;
    return initWithDuration(duration);
}

FadeTo* FadeTo::clone() const {
    return create(_duration, _end);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getOpacity();
}

void FadeTo::update(float t) {
    // Eases may swing past either end; opacity stays within its range.
    const float opacity = std::lerp(float(_start), float(_end), t);
    _target->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(opacity), 0L, 255L)));
}

}  // namespace fw
