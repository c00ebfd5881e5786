// An ease that rushes past the end a little, then settles back onto it
// (the popups' grow and shrink). The swing is about 10 % of the way.
#pragma once

#include "framework/actions/ActionEase.h"

namespace fw {

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* inner) { return fw::create<EaseBackOut>(inner); }
    EaseBackOut* clone() const override;
    float ease(float t) const override;
};

}  // namespace fw
