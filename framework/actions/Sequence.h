// Runs actions one after another. A step that finishes one action hands the rest of its time to
// the next in the same frame, so a sequence of 0.2 s and 0.3 s ends when exactly 0.5 s have
// passed, and instant actions between them run on the frame their predecessor ends.
#pragma once

#include <vector>

#include "framework/actions/ActionCursor.h"
#include "framework/actions/ActionInterval.h"
#include "framework/base/RefPtr.h"

namespace fw {

class Sequence : public ActionInterval {
public:
    // Missing actions (a failed create) are left out with a warning.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions) {
        return fw::create<Sequence>(actions);
    }
    template <class... Actions>
    static Sequence* create(FiniteTimeAction* first, Actions*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Under an ease: runs the sequence up to that fraction of its time (never backward).
    void update(float t) override;
    void stop() override;

private:
    void advanceTo(double time);
    bool startNext();

    std::vector<RefPtr<FiniteTimeAction>> _actions;
    std::vector<double> _startTimes;
    size_t _current = 0;
    ActionCursor _cursor;
};

}  // namespace fw
