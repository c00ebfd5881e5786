// Makes a node blink a number of times over its duration: each blink is hidden for the first
// half of its share of time and shown for the second. The visibility the node had at the start
// comes back when the blinking ends or is stopped.
#pragma once

#include "framework/actions/ActionInterval.h"

namespace fw {

class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times) {
        return fw::create<Blink>(duration, times);
    }
    bool init(float duration, unsigned times);
    Blink* clone() const override { return create(_duration, _times); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    unsigned _times = 0;
    bool _originallyVisible = true;
};

}  // namespace fw
