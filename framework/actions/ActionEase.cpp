// The base of easing actions.
#include "framework/actions/ActionEase.h"

#include "framework/base/Log.h"

namespace fw {

bool ActionEase::init(ActionInterval* inner) {
    if (inner == nullptr) {
        Log::warning("Action", "an ease needs an action to ease");
        return false;
    }
    _inner = inner;
    // The duration is copied here, so a later change to the inner action's duration does not reach
    // the ease.
    return initWithDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::update(float t) {
    // The inner action is never stepped: its own elapsed time stays 0, and this ease's clock alone
    // decides the end.
    _inner->update(ease(t));
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

}  // namespace fw
