// Tweens a number: over its duration it hands a callback the value running from `from` to
// `to`, once per step (the counting labels and the cycling loading pictures). The first step
// hands `from`, the last one exactly `to`.
#pragma once

#include <functional>

#include "framework/actions/ActionInterval.h"

namespace fw {

class ActionFloat : public ActionInterval {
public:
    using Callback = std::function<void(double value)>;

    static ActionFloat* create(float duration, double from, double to, Callback callback) {
        return fw::create<ActionFloat>(duration, from, to, std::move(callback));
    }
    bool init(float duration, double from, double to, Callback callback);
    ActionFloat* clone() const override { return create(_duration, _from, _to, _callback); }
    void update(float t) override;

private:
    double _from = 0;
    double _to = 0;
    Callback _callback;
};

}  // namespace fw
