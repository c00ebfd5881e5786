// Makes its target visible, at once.
#pragma once

#include "framework/actions/ActionInstant.h"

namespace fw {

class Show : public ActionInstant {
public:
    static Show* create() { return fw::create<Show>(); }
    bool init() { return true; }
    Show* clone() const override { return create(); }
    void update(float t) override;
};

}  // namespace fw
