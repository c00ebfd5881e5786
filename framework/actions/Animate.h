// Plays a frame animation on a node: each frame is shown for the animation's delay, in order,
// as many loops as the animation says, by calling the node's setDisplayFrameName. The node is
// told only when the frame changes, and it keeps the last frame when the animation ends.
#pragma once

#include "framework/actions/ActionInterval.h"
#include "framework/actions/Animation.h"

namespace fw {

class Animate : public ActionInterval {
public:
    static Animate* create(const Animation& animation) { return fw::create<Animate>(animation); }
    bool init(const Animation& animation);
    Animate* clone() const override { return create(_animation); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

    const Animation& getAnimation() const { return _animation; }

private:
    size_t frameIndexAt(float t) const;

    Animation _animation;
    size_t _shownIndex = 0;
    bool _shownAny = false;
};

}  // namespace fw
