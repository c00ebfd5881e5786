// Turns a node by a number of degrees (clockwise when positive) from its present rotation;
// turns of more than a full circle keep turning.
#pragma once

#include "framework/actions/ActionInterval.h"

namespace fw {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees) {
        return fw::create<RotateBy>(duration, degrees);
    }
    bool init(float duration, float degrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _degrees = 0;
    float _start = 0;
};

}  // namespace fw
