// Changes a node's opacity from its present value to a fixed one (0 clear, 255 opaque); the
// change cascades to the children as opacity always does.
#pragma once

#include <cstdint>

#include "framework/actions/ActionInterval.h"

namespace fw {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity) {
        return fw::create<FadeTo>(duration, opacity);
    }
    bool init(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t _start = 255;
    uint8_t _end = 255;
};

}  // namespace fw
