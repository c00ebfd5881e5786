// An ease that starts by pulling back a little behind the start, then rushes to the end
// (the popups' grow and shrink). The swing is about 10 % of the way.
#pragma once

#include "framework/actions/ActionEase.h"

namespace fw {

class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* inner) { return fw::create<EaseBackIn>(inner); }
    EaseBackIn* clone() const override;
    float ease(float t) const override;
};

}  // namespace fw
