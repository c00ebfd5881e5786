// Runs actions side by side, all started together; it lasts as long as the longest of them,
// and each one is stopped as soon as its own time is up.
#pragma once

#include <vector>

#include "framework/actions/ActionCursor.h"
#include "framework/actions/ActionInterval.h"
#include "framework/base/RefPtr.h"

namespace fw {

class Spawn : public ActionInterval {
public:
    // Missing actions (a failed create) are left out with a warning.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions) {
        return fw::create<Spawn>(actions);
    }
    template <class... Actions>
    static Spawn* create(FiniteTimeAction* first, Actions*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Under an ease: runs every action up to that fraction of the time (never backward).
    void update(float t) override;
    void stop() override;

private:
    void advanceTo(double time);

    std::vector<RefPtr<FiniteTimeAction>> _actions;
    std::vector<ActionCursor> _cursors;
};

}  // namespace fw
