// The base of easing actions: wraps an interval action, takes its duration, and feeds it the
// eased fraction of time instead of the plain one, so the inner action may run ahead, lag
// behind, or swing past its end and back (eased fractions may leave 0..1).
#pragma once

#include "framework/actions/ActionInterval.h"
#include "framework/base/RefPtr.h"

namespace fw {

class ActionEase : public ActionInterval {
public:
    // How far the back eases swing: 1.70158 gives the customary 10 % overshoot.
    static constexpr float kBackOvershoot = 1.70158f;

    bool init(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionEase* clone() const override = 0;

    ActionInterval* getInnerAction() const { return _inner.get(); }
    // The eased fraction at plain fraction `t`; 0 at 0 and 1 at 1.
    virtual float ease(float t) const = 0;

private:
    RefPtr<ActionInterval> _inner;
};

}  // namespace fw
