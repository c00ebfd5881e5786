// The window backend on SDL's dummy video driver: it draws the design area stretched to the
// window, and shows a frame again only when something in it changed.
#include <SDL.h>
#include <gtest/gtest.h>

#include "RenderTest.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"
#include "framework/render/sdl/SdlRenderer.h"
#include "framework/scene/LayerColor.h"
#include "framework/scene/Scene.h"

namespace fwtest {
namespace {

constexpr fw::Color4B kCoral{0xee, 0x6c, 0x4d, 255};
constexpr fw::Color4B kClear{0x0d, 0x3b, 0x66, 255};

class WindowRendererTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // Half the design size: everything is drawn at half scale.
        window = SDL_CreateWindow("test", 0, 0, 667, 375, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        fw::RendererOptions options;
        options.nativeWindow = window;
        options.vsync = false;
        fw::Renderer::install(fw::Renderer::create("sdl", options));
        renderer = dynamic_cast<fw::SdlRenderer*>(&fw::Renderer::current());
        ASSERT_NE(renderer, nullptr);
        fw::SceneRenderer::install();
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    fw::SdlRenderer* renderer = nullptr;
};

TEST_F(WindowRendererTest, StretchesTheDesignAreaAndShowsOnlyChangedFrames) {
    fw::Scene* scene = fw::Scene::create();
    fw::LayerColor* block = fw::LayerColor::create(kCoral, 200, 100);
    block->setPosition(100, 100);
    scene->addChild(block);
    runScene(scene);
    EXPECT_EQ(renderer->presentedFrames(), 1u);
    fw::Image frame;
    ASSERT_TRUE(renderer->capture(frame));
    ASSERT_EQ(frame.width(), 667);
    // Design (150, 150) is window pixel (75, 375 - 75).
    EXPECT_TRUE(RenderTest::near(frame.pixel(75, 375 - 75), kCoral));
    EXPECT_TRUE(RenderTest::near(frame.pixel(160, 375 - 75), kClear));

    stepFrames(5);
    EXPECT_EQ(renderer->presentedFrames(), 1u) << "nothing changed";
    block->setPositionX(101);
    stepFrames(1);
    EXPECT_EQ(renderer->presentedFrames(), 2u);
    renderer->invalidate();
    stepFrames(1);
    EXPECT_EQ(renderer->presentedFrames(), 3u) << "an uncovered window is drawn again";
}

}  // namespace
}  // namespace fwtest
