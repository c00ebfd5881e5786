// Moves a node by an offset from wherever it stands. Moves by several actions at once add up:
// a change of position made by anyone else during the move carries over into it.
#pragma once

#include "framework/actions/ActionInterval.h"
#include "framework/base/Geometry.h"

namespace fw {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& offset) {
        return fw::create<MoveBy>(duration, offset);
    }
    bool init(float duration, const Vec2& offset);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _offset;
    Vec2 _start;
    Vec2 _lastSet;
};

}  // namespace fw
