// An ease that rushes past the end a little, then settles back onto it.
#include "framework/actions/EaseBackOut.h"

namespace fw {

EaseBackOut* EaseBackOut::clone() const {
    return create(getInnerAction()->clone());
}

float EaseBackOut::ease(float t) const {
    const float u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

}  // namespace fw
