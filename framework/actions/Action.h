// The base of every timed action run on a node: started on a target, stepped each frame with
// the frame's time, done when its time is up. Instant actions do their work on their first step.
#pragma once

#include "framework/base/Ref.h"

namespace fw {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // A fresh, autoreleased copy that can run on another target (the tag is not copied).
    virtual Action* clone() const = 0;
    virtual void startWithTarget(Node* target);
    // Advances by `dt` seconds of frame time.
    virtual void step(float dt) = 0;
    // Applies the state at fraction `t` (0 at the start, 1 at the end) of the action's time.
    virtual void update(float t) {}
    virtual bool isDone() const = 0;
    // Called when the action ends or is stopped; leaves the target.
    virtual void stop();

    Node* getTarget() const { return _target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;
    Node* _target = nullptr;

private:
    int _tag = kInvalidTag;
};

// An action with a known duration in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float _duration = 0;
};

}  // namespace fw
