// Calls a function once, on the action's first step.
#include "framework/actions/CallFunc.h"

namespace fw {

bool CallFunc::init(Function function) {
    _function = std::move(function);
    return true;
}

void CallFunc::update(float t) {
    if (_function) _function();
}

}  // namespace fw
