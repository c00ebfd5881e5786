// Waits: an action that takes its time and changes nothing (the pauses inside sequences).
#pragma once

#include "framework/actions/ActionInterval.h"

namespace fw {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration) { return fw::create<DelayTime>(duration); }
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override { return create(_duration); }
};

}  // namespace fw
