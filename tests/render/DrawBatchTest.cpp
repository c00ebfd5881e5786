// What reaches the renderer: backends by name, batches per run of one texture, and what an
// invisible or transparent node leaves out — counted on the null renderer.
#include <gtest/gtest.h>

#include "WarningLog.h"
#include "framework/render/Image.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"
#include "framework/render/null/NullRenderer.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "support/FrameworkTest.h"

namespace fwtest {
namespace {

// Nothing is compared by pixels here. The null renderer counts batches, vertices and textures, and
// the tests read those counters around one draw of the scene.
class DrawBatchTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The renderer is installed before the textures are added, so that they are counted by the
        // instance the tests inspect.
        fw::Renderer::install(fw::Renderer::create("null", fw::RendererOptions{}));
        // The downcast holds because the renderer was created under the name "null" just above.
        renderer = static_cast<fw::NullRenderer*>(&fw::Renderer::current());
        auto* cache = fw::TextureCache::getInstance();
        red = cache->addImage(fw::Image(4, 4, {255, 0, 0, 255}), "red");
        blue = cache->addImage(fw::Image(4, 4, {0, 0, 255, 255}), "blue");
        scene = fw::Scene::create();
        runScene(scene);
    }
    // Draws the scene once and answers the number of batches.
    unsigned long draw() {
        // The call counter keeps growing over the renderer's life, so one draw is measured as a
        // difference.
        const unsigned long before = renderer->drawCallCount();
        fw::SceneRenderer::drawScene(scene, *renderer);
        return renderer->drawCallCount() - before;
    }
    fw::Sprite* add(fw::Texture2D* texture, fw::Node* parent = nullptr) {
        fw::Sprite* sprite = fw::Sprite::createWithTexture(texture);
        (parent != nullptr ? parent : scene)->addChild(sprite);
        return sprite;
    }

    fw::NullRenderer* renderer = nullptr;
    fw::Texture2D* red = nullptr;
    fw::Texture2D* blue = nullptr;
    fw::Scene* scene = nullptr;
};

TEST_F(DrawBatchTest, BackendsAreChosenByName) {
    WarningLog log;
    // An unknown name gives a null pointer and a warning that quotes the name, so callers must
    // check the result before installing it.
    EXPECT_EQ(fw::Renderer::create("teapot", fw::RendererOptions{}), nullptr);
    EXPECT_TRUE(log.mentions("teapot"));
    EXPECT_EQ(fw::Renderer::create("sdl", fw::RendererOptions{}), nullptr) << "needs a window";
    auto software = fw::Renderer::create("software", fw::RendererOptions{});
    ASSERT_NE(software, nullptr);
    EXPECT_STREQ(software->name(), "software");
    EXPECT_STREQ(renderer->name(), "null");
}

TEST_F(DrawBatchTest, RunsOfOneTextureGoOutAsOneBatch) {
    for (int i = 0; i < 3; ++i)
        add(red);
    EXPECT_EQ(draw(), 1u);
    // Each sprite is a quad sent as two triangles, six vertices, so three sprites give 18.
    EXPECT_EQ(renderer->verticesThisFrame(), 18u);
    add(blue);
    add(red);
    // Only neighbours in drawing order can share a batch. Merging the last red sprite into the
    // first run would draw it before the blue one and change what overlaps.
    EXPECT_EQ(draw(), 3u) << "red run, blue, red";
}

TEST_F(DrawBatchTest, HiddenSubtreesAndTransparentNodesDrawNothing) {
    fw::Node* group = fw::Node::create();
    scene->addChild(group);
    add(red, group);
    add(blue, group);
    group->setVisible(false);
    EXPECT_EQ(draw(), 0u);
    group->setVisible(true);
    // The group has nothing to draw itself, so this checks that its opacity reaches the children
    // and that a fully transparent sprite costs no batch.
    group->setOpacity(0);
    EXPECT_EQ(draw(), 0u) << "opacity cascades to the sprites";
    group->setOpacity(255);
    // Drawing again after both switches are restored shows that the earlier zeros came from the
    // hiding, not from missing sprites.
    EXPECT_EQ(draw(), 2u);
}

TEST_F(DrawBatchTest, TexturesAreGivenBackWhenTheLastHolderGoes) {
    // No sprite is made in this test, so the cache is what keeps red and blue alive. Comparing
    // with the count from before leaves room for other textures the renderer may hold.
    const size_t live = renderer->liveTextureCount();
    fw::TextureCache::getInstance()->removeAllTextures();
    EXPECT_EQ(renderer->liveTextureCount(), live - 2);
}

}  // namespace
}  // namespace fwtest
