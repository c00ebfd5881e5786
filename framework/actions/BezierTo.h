// Moves a node along a cubic Bezier curve that starts where the node stands, is pulled by two
// control points, and ends on a fixed position (the flying rewards' arc).
#pragma once

#include "framework/actions/ActionInterval.h"
#include "framework/base/Geometry.h"

namespace fw {

class BezierTo : public ActionInterval {
public:
    struct Path {
        Vec2 controlPoint1;
        Vec2 controlPoint2;
        Vec2 endPosition;
    };

    static BezierTo* create(float duration, const Path& path) {
        return fw::create<BezierTo>(duration, path);
    }
    bool init(float duration, const Path& path);
    BezierTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Path _path;
    Vec2 _start;
};

}  // namespace fw
