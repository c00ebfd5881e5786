// Plays a frame animation on a node: each frame of the animation is shown for its delay, in
// order, as many loops as the animation says, through the node's setDisplayFrame (a gap in the
// animation shows no picture). The node is told only when the frame changes, and it keeps the
// last frame when the animation ends.
#pragma once

#include "framework/actions/ActionInterval.h"
#include "framework/base/RefPtr.h"
#include "framework/resources/Animation.h"

namespace fw {

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation) { return fw::create<Animate>(animation); }
    bool init(Animation* animation);
    Animate* clone() const override { return create(_animation.get()); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

    Animation* getAnimation() const { return _animation.get(); }

private:
    size_t frameIndexAt(float t) const;

    RefPtr<Animation> _animation;
    size_t _shownIndex = 0;
    bool _shownAny = false;
};

}  // namespace fw
