// The grow-in and shrink-away of popups.
#include "widgets/PopAnimation.h"

#include "framework/actions/CallFunc.h"
#include "framework/actions/EaseBackIn.h"
#include "framework/actions/EaseBackOut.h"
#include "framework/actions/ScaleTo.h"
#include "framework/actions/Sequence.h"
#include "framework/scene/Node.h"

// Scales a node by eased ScaleTo actions that run on the node itself. popOut puts its callback
// behind the shrink in one Sequence, so if the node's actions are stopped before the shrink ends,
// `then` is not called.
void PopAnimation::popIn(fw::Node* node, float fromScale) {
    node->setScale(fromScale);
    node->runAction(fw::EaseBackOut::create(fw::ScaleTo::create(kSeconds, 1.0f)));
}

void PopAnimation::popOut(fw::Node* node, float toScale, std::function<void()> then) {
    node->runAction(
        fw::Sequence::create(fw::EaseBackIn::create(fw::ScaleTo::create(kSeconds, toScale)),
                             fw::CallFunc::create(std::move(then))));
}
