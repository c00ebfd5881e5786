// Fades a node from its present opacity to fully clear.
#pragma once

#include "framework/actions/FadeTo.h"

namespace fw {

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration) { return fw::create<FadeOut>(duration); }
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override { return create(_duration); }
};

}  // namespace fw
