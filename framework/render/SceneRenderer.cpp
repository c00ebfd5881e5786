// Draws the director's running scene at the end of every frame step.
#include "framework/render/SceneRenderer.h"

#include "framework/actions/ActionManager.h"
#include "framework/base/Director.h"
#include "framework/render/DrawContext.h"
#include "framework/render/Renderer.h"
#include "framework/scene/FocusNavigator.h"
#include "framework/scene/Scene.h"

namespace fw {
namespace {

Color4B g_clearColor{0x0d, 0x3b, 0x66, 255};
unsigned long g_framesDrawn = 0;

// Actions may change what they drive without a setter that marks it (a frame animation's gap,
// a callback's own drawing): a frame in which any stepped is drawn, as is a transition's.
bool somethingRuns() {
    Director* director = Director::getInstance();
    return director->getActionManager()->actionsSteppedLastUpdate() > 0 ||
           director->isInTransition();
}

}  // namespace

void SceneRenderer::install() {
    Director::getInstance()->setFrameDrawer(
        [](Scene* scene) { drawIfChanged(scene, Renderer::current()); });
}

void SceneRenderer::setClearColor(Color4B color) {
    g_clearColor = color;
    Node::markDirty();
}

unsigned long SceneRenderer::framesDrawn() {
    return g_framesDrawn;
}

bool SceneRenderer::drawIfChanged(Scene* scene, Renderer& renderer) {
    const unsigned long version = Node::drawVersion();
    if (renderer.frameStamp() == version && !somethingRuns()) return false;
    drawScene(scene, renderer);
    renderer.setFrameStamp(version);
    ++g_framesDrawn;
    return true;
}

void SceneRenderer::drawScene(Scene* scene, Renderer& renderer) {
    buildFrame(scene, renderer);
    renderer.endFrame();
}

void SceneRenderer::buildFrame(Scene* scene, Renderer& renderer) {
    renderer.beginFrame(g_clearColor);
    DrawContext context(renderer);
    if (scene == nullptr) return;
    scene->visit(context, AffineTransform::identity());
    Director::getInstance()->getFocusNavigator()->drawRing(context);
}

}  // namespace fw
