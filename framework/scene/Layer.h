// A full-screen grouping node that screens and popups are built on.
#pragma once

#include "framework/scene/Node.h"

namespace fw {

class Layer : public Node {
public:
    static Layer* create() { return fw::create<Layer>(); }
    bool init() override;
};

}  // namespace fw
