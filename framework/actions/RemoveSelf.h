// Removes its target from its parent (by default with cleanup, which stops every action of the
// node, this one and the sequence holding it included). Safe as the last act of a node.
#pragma once

#include "framework/actions/ActionInstant.h"

namespace fw {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true) { return fw::create<RemoveSelf>(cleanup); }
    bool init(bool cleanup);
    RemoveSelf* clone() const override { return create(_cleanup); }
    void update(float t) override;

private:
    bool _cleanup = true;
};

}  // namespace fw
