// Draws the director's running scene at the end of a frame step with the current renderer
// (clear, visit the tree from the design area's lower left, the focus ring over it, flush,
// present), unless the frame would look like the one the renderer shows: nothing marked dirty,
// no action stepped.
#pragma once

#include "framework/base/Color.h"

namespace fw {

class Renderer;
class Scene;

class SceneRenderer {
public:
    // Makes the director draw each frame (replaces any frame drawer installed before).
    static void install();
    // Draws the frame whatever changed: buildFrame, then the renderer's endFrame.
    static void drawScene(Scene* scene, Renderer& renderer);
    // Starts the frame and hands it every drawing command of the scene.
    static void buildFrame(Scene* scene, Renderer& renderer);
    // Draws it only when something in it may have changed since the renderer's last frame;
    // answers whether it drew.
    static bool drawIfChanged(Scene* scene, Renderer& renderer);
    // Frames drawn by the director's drawer since the start.
    static unsigned long framesDrawn();
    // The colour behind everything (the sea's deep navy until a scene covers it).
    static void setClearColor(Color4B color);
};

}  // namespace fw
