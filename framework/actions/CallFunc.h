// Calls a function once, on the action's first step (inside a sequence: on the frame the steps
// before it finish). The function may stop actions or remove nodes, its own target included.
#pragma once

#include <functional>

#include "framework/actions/ActionInstant.h"

namespace fw {

class CallFunc : public ActionInstant {
public:
    using Function = std::function<void()>;

    static CallFunc* create(Function function) { return fw::create<CallFunc>(std::move(function)); }
    bool init(Function function);
    CallFunc* clone() const override { return create(_function); }
    void update(float t) override;

private:
    Function _function;
};

}  // namespace fw
