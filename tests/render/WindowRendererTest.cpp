// The window backend on SDL's dummy video driver: it draws the design area stretched to the
// window, shows a frame again only when something in it changed and then redraws only the part
// that changed; a still scene is not even drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include "RenderTest.h"
#include "framework/actions/FadeTo.h"
#include "framework/actions/RepeatForever.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"
#include "framework/render/sdl/SdlRenderer.h"
#include "framework/scene/Label.h"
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
        // A failed assertion here leaves SetUp at once, but TearDown still runs, which is why the
        // window starts as null and is checked there.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // Half the design size: everything is drawn at half scale.
        window = SDL_CreateWindow("test", 0, 0, 667, 375, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        fw::RendererOptions options;
        options.nativeWindow = window;
        options.vsync = false;
        fw::Renderer::install(fw::Renderer::create("sdl", options));
        // The tests need the frame counts, redrawn areas and invalidate() of the window backend,
        // so the current renderer must really be one.
        renderer = dynamic_cast<fw::SdlRenderer*>(&fw::Renderer::current());
        ASSERT_NE(renderer, nullptr);
        fw::SceneRenderer::install();
    }
    void TearDown() override {
        // The base fixture goes down first, while the window that the renderer was created on
        // still exists.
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
    // Running the scene has already shown one frame; the later counts build on it.
    EXPECT_EQ(renderer->presentedFrames(), 1u);
    fw::Image frame;
    ASSERT_TRUE(renderer->capture(frame));
    ASSERT_EQ(frame.width(), 667);
    // Design (150, 150) is window pixel (75, 375 - 75).
    EXPECT_TRUE(RenderTest::near(frame.pixel(75, 375 - 75), kCoral));
    // Window x 160 is design x 320, past the block's right edge at 300, so the background shows.
    EXPECT_TRUE(RenderTest::near(frame.pixel(160, 375 - 75), kClear));

    stepFrames(5);
    EXPECT_EQ(renderer->presentedFrames(), 1u) << "nothing changed";
    // One design point is only half a window pixel here, yet it counts as a change.
    block->setPositionX(101);
    stepFrames(1);
    EXPECT_EQ(renderer->presentedFrames(), 2u);
    renderer->invalidate();
    stepFrames(1);
    EXPECT_EQ(renderer->presentedFrames(), 3u) << "an uncovered window is drawn again";
}

// Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value; a failed
// capture still fails the test.
fw::Image captured(fw::Renderer& renderer) {
    fw::Image frame;
    EXPECT_TRUE(renderer.capture(frame));
    return frame;
}

// Sizes are compared first, so that equal() never reads past the end of b. The match is exact over
// four bytes a pixel, with no tolerance.
bool samePixels(const fw::Image& a, const fw::Image& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.data(), a.data() + a.width() * a.height() * 4, b.data());
}

// A popup over a paused scene: the paused node's action waits, nothing else moves.
TEST_F(WindowRendererTest, AStillSceneIsNotDrawnAndAChangedNodeRedrawsOnlyItsPart) {
    fw::Scene* scene = fw::Scene::create();
    scene->addChild(fw::LayerColor::create({0x2a, 0x9d, 0x8f, 255}));
    fw::LayerColor* paused = fw::LayerColor::create(kCoral, 300, 200);
    paused->setPosition(900, 450);
    scene->addChild(paused);
    // Alpha 200 lets the layer below show through, so redrawing this part must start from what
    // lies beneath; blending over the old pixels would give another colour.
    fw::LayerColor* block = fw::LayerColor::create({0xf4, 0xd3, 0x5e, 200}, 200, 100);
    block->setPosition(100, 100);
    scene->addChild(block);
    fw::Label* label = fw::Label::createWithTTF("12", kDejaVuSans, 40);
    label->setPosition(600, 300);
    scene->addChild(label);
    runScene(scene);
    // The fade never ends by itself, so only the pause keeps this node from changing the picture
    // in each frame.
    paused->runAction(fw::RepeatForever::create(fw::FadeTo::create(1, 40)));
    paused->pause();
    // Both counts are taken after the scene is set up, and every later expectation is relative to
    // them.
    const unsigned long drawn = fw::SceneRenderer::framesDrawn();
    const unsigned long shown = renderer->presentedFrames();

    stepFrames(10);
    EXPECT_EQ(fw::SceneRenderer::framesDrawn(), drawn) << "a still scene is not drawn";
    EXPECT_EQ(renderer->presentedFrames(), shown);

    block->setPositionX(110);
    stepFrames(1);
    EXPECT_EQ(fw::SceneRenderer::framesDrawn(), drawn + 1);
    EXPECT_EQ(renderer->presentedFrames(), shown + 1);
    ASSERT_EQ(renderer->lastRedrawnAreas().size(), 1u);
    const fw::Rect redrawn = renderer->lastRedrawnAreas()[0];
    // The block moved from x 100..300 to 110..310: 105 lies only in its old place and 305 only in
    // its new one, so the area must cover both.
    EXPECT_TRUE(redrawn.containsPoint({105, 150}) && redrawn.containsPoint({305, 150}));
    // Old and new place together take 210 x 100 points; the limit leaves 10 more each way for
    // rounding, yet rules out a redraw of the whole frame.
    EXPECT_LE(redrawn.size.width * redrawn.size.height, 220.0f * 110.0f);
    // Captured before invalidate(), while the frame still holds the partly redrawn picture; the
    // full redraw below is then compared with it.
    const fw::Image partial = captured(*renderer);
    renderer->invalidate();
    stepFrames(1);
    // Areas are in design units: 1334 is the full design width, twice the window's 667 pixels.
    EXPECT_EQ(renderer->lastRedrawnAreas()[0].size.width, 1334.0f);
    EXPECT_TRUE(samePixels(partial, captured(*renderer))) << "a part redrawn looks as a whole";

    // The new text's picture may take the old one's handle; it is shown all the same.
    const fw::Image before = captured(*renderer);
    label->setString("34");
    stepFrames(1);
    // Three frames shown since the baseline: the moved block, the invalidated window and the new
    // text.
    EXPECT_EQ(renderer->presentedFrames(), shown + 3);
    EXPECT_FALSE(samePixels(before, captured(*renderer)));

    paused->resume();
    stepFrames(3);
    // The three frames drawn above plus one for each of these three steps.
    EXPECT_EQ(fw::SceneRenderer::framesDrawn(), drawn + 6) << "a running action draws each frame";
}

}  // namespace
}  // namespace fwtest
