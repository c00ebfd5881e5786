// An action spread over its duration: each step adds the frame's time and applies the fraction
// reached. Time is exact: an action of d seconds is done on the frame at which d seconds have
// gone by since the frame it started in, and reports how far past its end that frame went.
#pragma once

#include "framework/actions/Action.h"

namespace fw {

class ActionInterval : public FiniteTimeAction {
public:
    // Slack for frame times that do not add up exactly (1/60 s in floating point).
    static constexpr double kTimeEpsilon = 1e-4;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    ActionInterval* clone() const override = 0;

    double getElapsed() const { return _elapsed; }
    // Time that the last step went past the end (0 while running).
    double getOvershoot() const;

protected:
    bool initWithDuration(float duration);

    double _elapsed = 0;
};

}  // namespace fw
