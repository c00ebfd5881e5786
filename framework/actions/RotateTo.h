// Turns a node to a fixed angle (degrees, clockwise) the short way round: from 350 to 10 it
// turns 20 degrees forward, not 340 back. It ends on exactly the angle asked for.
#pragma once

#include "framework/actions/ActionInterval.h"

namespace fw {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees) {
        return fw::create<RotateTo>(duration, degrees);
    }
    bool init(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _end = 0;
    float _start = 0;
};

}  // namespace fw
