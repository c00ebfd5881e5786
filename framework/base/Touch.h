// One finger (or the mouse) on the screen, in design coordinates.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/Ref.h"

namespace fw {

// Remembers where a touch began, was and is. The delta spans only the latest move: after (0, 0),
// (5, 0) and (8, 0) it is (3, 0), and before the first move it is zero.
class Touch : public Ref {
public:
    Touch(int id, Vec2 location) : _id(id), _start(location), _previous(location), _now(location) {}

    int getId() const { return _id; }
    Vec2 getLocation() const { return _now; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _now - _previous; }
    void moveTo(Vec2 location) {
        _previous = _now;
        _now = location;
    }

private:
    int _id;
    Vec2 _start;
    Vec2 _previous;
    Vec2 _now;
};

}  // namespace fw
