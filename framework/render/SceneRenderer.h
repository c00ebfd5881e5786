// Draws the director's running scene at the end of every frame step with the current renderer:
// clear, visit the tree from the design area's lower left, flush, present.
#pragma once

#include "framework/base/Color.h"

namespace fw {

class Renderer;
class Scene;

class SceneRenderer {
public:
    // Makes the director draw each frame (replaces any frame drawer installed before).
    static void install();
    static void drawScene(Scene* scene, Renderer& renderer);
    // The colour behind everything (the sea's deep navy until a scene covers it).
    static void setClearColor(Color4B color);
};

}  // namespace fw
