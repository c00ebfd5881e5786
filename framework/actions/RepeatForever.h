// Runs an action over and over until stopped. Time left over at the end of one round goes to
// the next. It never finishes, so it is not a timed part for sequences, spawns or eases; an
// action of no duration runs once per frame.
#pragma once

#include "framework/actions/Action.h"
#include "framework/actions/ActionLoop.h"

namespace fw {

class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action) {
        return fw::create<RepeatForever>(action);
    }
    bool init(FiniteTimeAction* action);
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

    FiniteTimeAction* getInnerAction() const { return _loop.getAction(); }

private:
    ActionLoop _loop;
    double _elapsed = 0;
};

}  // namespace fw
