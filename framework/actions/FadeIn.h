// Fades a node from its present opacity to fully opaque.
#pragma once

#include "framework/actions/FadeTo.h"

namespace fw {

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration) { return fw::create<FadeIn>(duration); }
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override { return create(_duration); }
};

}  // namespace fw
