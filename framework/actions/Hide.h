// Makes its target invisible, at once.
#pragma once

#include "framework/actions/ActionInstant.h"

namespace fw {

class Hide : public ActionInstant {
public:
    static Hide* create() { return fw::create<Hide>(); }
    bool init() { return true; }
    Hide* clone() const override { return create(); }
    void update(float t) override;
};

}  // namespace fw
