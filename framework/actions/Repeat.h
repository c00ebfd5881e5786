// Runs an action a fixed number of times in a row. Time left over at the end of one round goes
// to the next, so n rounds of d seconds end when exactly n x d seconds have passed.
#pragma once

#include "framework/actions/ActionInterval.h"
#include "framework/actions/ActionLoop.h"

namespace fw {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times) {
        return fw::create<Repeat>(action, times);
    }
    bool init(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Under an ease: runs the rounds up to that fraction of the time (never backward).
    void update(float t) override;
    void stop() override;

    FiniteTimeAction* getInnerAction() const { return _loop.getAction(); }

private:
    ActionLoop _loop;
    unsigned _times = 0;
};

}  // namespace fw
