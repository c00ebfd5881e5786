// Scales a node from its present scale to a fixed scale, both axes at once.
#pragma once

#include "framework/actions/ActionInterval.h"

namespace fw {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) {
        return fw::create<ScaleTo>(duration, scale, scale);
    }
    static ScaleTo* create(float duration, float scaleX, float scaleY) {
        return fw::create<ScaleTo>(duration, scaleX, scaleY);
    }
    bool init(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _startX = 1;
    float _startY = 1;
    float _endX = 1;
    float _endY = 1;
};

}  // namespace fw
