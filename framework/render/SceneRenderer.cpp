// Draws the director's running scene at the end of every frame step.
#include "framework/render/SceneRenderer.h"

#include "framework/base/Director.h"
#include "framework/render/DrawContext.h"
#include "framework/render/Renderer.h"
#include "framework/scene/Scene.h"

namespace fw {
namespace {

Color4B g_clearColor{0x0d, 0x3b, 0x66, 255};

}  // namespace

void SceneRenderer::install() {
    Director::getInstance()->setFrameDrawer(
        [](Scene* scene) { drawScene(scene, Renderer::current()); });
}

void SceneRenderer::setClearColor(Color4B color) {
    g_clearColor = color;
}

void SceneRenderer::drawScene(Scene* scene, Renderer& renderer) {
    renderer.beginFrame(g_clearColor);
    {
        DrawContext context(renderer);
        if (scene != nullptr) scene->visit(context, AffineTransform::identity());
    }
    renderer.endFrame();
}

}  // namespace fw
