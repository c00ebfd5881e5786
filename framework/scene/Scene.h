// The root of a screen's node tree: as large as the design resolution, anchored at its lower left.
#pragma once

#include "framework/scene/Node.h"

namespace fw {

class Scene : public Node {
public:
    static Scene* create() { return fw::create<Scene>(); }
    bool init() override;
};

}  // namespace fw
