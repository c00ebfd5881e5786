// An ease that starts by pulling back a little behind the start, then rushes to the end.
#include "framework/actions/EaseBackIn.h"

namespace fw {

EaseBackIn* EaseBackIn::clone() const {
    return create(getInnerAction()->clone());
}

float EaseBackIn::ease(float t) const {
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

}  // namespace fw
