// Runs one action round after round on a target for a repeating action: a round that ends
// inside a step hands the rest of that step to the next round, so no time is lost between
// rounds and a repeated action of d seconds ends its n-th round when n x d seconds have passed.
#pragma once

#include <climits>

#include "framework/actions/Action.h"
#include "framework/actions/ActionCursor.h"
#include "framework/base/RefPtr.h"

namespace fw {

class ActionLoop {
public:
    static constexpr unsigned long kForever = ULONG_MAX;

    void setAction(FiniteTimeAction* action) { _action = action; }
    FiniteTimeAction* getAction() const { return _action.get(); }

    // Starts the first of `rounds` rounds on `target` (none when `rounds` is 0).
    void start(Node* target, unsigned long rounds);
    // Advances to `time` seconds since the start. Rounds of no duration run one per call when
    // looping forever, all at once otherwise.
    void advanceTo(double time);
    void stop();
    unsigned long getCompletedRounds() const { return _completed; }

private:
    bool finishRound();

    RefPtr<FiniteTimeAction> _action;
    ActionCursor _cursor;
    Node* _target = nullptr;
    unsigned long _rounds = 0;
    unsigned long _completed = 0;
};

}  // namespace fw
