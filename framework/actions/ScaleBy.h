// Scales a node by a factor of its scale at the start (2 doubles it, 0.5 halves it).
#pragma once

#include "framework/actions/ScaleTo.h"

namespace fw {

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor) {
        return fw::create<ScaleBy>(duration, factor, factor);
    }
    static ScaleBy* create(float duration, float factorX, float factorY) {
        return fw::create<ScaleBy>(duration, factorX, factorY);
    }
    bool init(float duration, float factorX, float factorY);
    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;

private:
    float _factorX = 1;
    float _factorY = 1;
};

}  // namespace fw
