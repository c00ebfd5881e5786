// Moves a node in a straight line from wherever it stands to a fixed position.
#pragma once

#include "framework/actions/ActionInterval.h"
#include "framework/base/Geometry.h"

namespace fw {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position) {
        return fw::create<MoveTo>(duration, position);
    }
    bool init(float duration, const Vec2& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _start;
    Vec2 _end;
};

}  // namespace fw
