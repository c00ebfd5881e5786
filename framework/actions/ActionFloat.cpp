// Tweens a number and hands each step's value to a callback.
#include "framework/actions/ActionFloat.h"

#include <cmath>

namespace fw {

bool ActionFloat::init(float duration, double from, double to, Callback callback) {
    _from = from;
    _to = to;
    _callback = std::move(callback);
    return initWithDuration(duration);
}

void ActionFloat::update(float t) {
    // Values are doubles so that large counts land on their exact whole number.
    if (_callback) _callback(std::lerp(_from, _to, static_cast<double>(t)));
}

}  // namespace fw
