// Clipping nodes (plain, inverted, alpha threshold) and the progress bar at its percentages.
#include <gtest/gtest.h>

#include "RenderTest.h"
#include "framework/scene/ClippingNode.h"
#include "framework/scene/LayerColor.h"
#include "framework/scene/ProgressTimer.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"

namespace fwtest {
namespace {

// The colour expected wherever nothing was drawn. The tests use it to tell an empty pixel from one
// covered by coral or sand.
constexpr fw::Color4B kClear{0x0d, 0x3b, 0x66, 255};
constexpr fw::Color4B kCoral{0xee, 0x6c, 0x4d, 255};
constexpr fw::Color4B kSand{0xf4, 0xd5, 0x8d, 255};

// Clipping is judged by colour: coral means a child was drawn, clear means it was cut away, and
// sand would mean that the stencil itself was painted.
class ClippingTest : public RenderTest {
protected:
    // A coral layer filling 100..300 x 100..300, clipped by a 100 x 50 stencil at (150, 150).
    fw::ClippingNode* build(bool inverted) {
        fw::Scene* scene = fw::Scene::create();
        fw::LayerColor* stencil = fw::LayerColor::create(kSand, 100, 50);
        // The stencil's position is relative to the clipping node. With the node at (100, 100),
        // the window covers x 150..250 and y 150..200.
        stencil->setPosition(50, 50);
        fw::ClippingNode* clip = fw::ClippingNode::create(stencil);
        clip->setInverted(inverted);
        clip->setPosition(100, 100);
        clip->addChild(fw::LayerColor::create(kCoral, 200, 200));
        scene->addChild(clip);
        runScene(scene);
        return clip;
    }
};

TEST_F(ClippingTest, ChildrenShowOnlyInsideTheStencilWhichIsNotDrawn) {
    build(false);
    const fw::Image frame = drawRunningScene();
    EXPECT_TRUE(near(pixelAt(frame, 200, 175), kCoral));
    // The points lie just inside and just outside the window's edges. (120, 120) matters most: the
    // coral layer covers it but the stencil does not, so it must stay clear.
    EXPECT_TRUE(near(pixelAt(frame, 151, 151), kCoral));
    EXPECT_TRUE(near(pixelAt(frame, 145, 175), kClear));
    EXPECT_TRUE(near(pixelAt(frame, 200, 205), kClear));
    EXPECT_TRUE(near(pixelAt(frame, 120, 120), kClear));
}

TEST_F(ClippingTest, InvertedClippingLeavesItsHoleUndrawn) {
    build(true);
    const fw::Image frame = drawRunningScene();
    EXPECT_TRUE(near(pixelAt(frame, 200, 175), kClear)) << "the hole";
    EXPECT_TRUE(near(pixelAt(frame, 151, 151), kClear));
    // The points surround the hole on each side and include two near the layer's corners, so an
    // inverted clip that loses one of the strips around its hole is caught.
    for (fw::Vec2 p : {fw::Vec2(120, 120), fw::Vec2(145, 175), fw::Vec2(255, 175),
                       fw::Vec2(200, 205), fw::Vec2(200, 145), fw::Vec2(290, 290)}) {
        EXPECT_TRUE(near(pixelAt(frame, p.x, p.y), kCoral)) << p.x << "," << p.y;
    }
    EXPECT_TRUE(near(pixelAt(frame, 310, 175), kClear)) << "nothing outside the children";
}

TEST_F(ClippingTest, StencilFollowsItsNodeAndCanBeRemoved) {
    fw::ClippingNode* clip = build(false);
    // Moving the stencil to the node's origin shifts the window to x 100..200 and y 100..150
    // without rebuilding anything. The old centre at (200, 175) is now outside and must be empty.
    clip->getStencil()->setPosition(0, 0);
    fw::Image frame = drawRunningScene();
    EXPECT_TRUE(near(pixelAt(frame, 110, 110), kCoral));
    EXPECT_TRUE(near(pixelAt(frame, 200, 175), kClear));
    clip->setStencil(nullptr);
    frame = drawRunningScene();
    EXPECT_TRUE(near(pixelAt(frame, 110, 110), kClear)) << "no stencil, nothing shows";
}

TEST_F(ClippingTest, AlphaThresholdCutsTheStencilToItsSolidPixels) {
    // A 100 x 100 picture whose solid part is the 40 x 20 block at (10, 30) from its top left.
    fw::Image picture(100, 100);
    // Image rows count from the top while scene y counts upwards, so these rows end up in the
    // upper part of the sprite.
    for (int y = 30; y < 50; ++y) {
        for (int x = 10; x < 50; ++x)
            picture.setPixel(x, y, {255, 255, 255, 255});
    }
    writeImage("stencil.png", picture);
    fw::Scene* scene = fw::Scene::create();
    fw::Sprite* stencil = fw::Sprite::create("stencil.png");
    // With the anchor at zero the picture's lower-left corner sits on the clipping node's origin
    // and its box lines up with the coral layer. A centred sprite would be shifted by half its
    // size.
    stencil->setAnchorPoint({0, 0});
    fw::ClippingNode* clip = fw::ClippingNode::create(stencil);
    clip->setPosition(100, 100);
    clip->addChild(fw::LayerColor::create(kCoral, 100, 100));
    scene->addChild(clip);
    runScene(scene);
    // At the initial threshold transparent stencil pixels count as well. (190, 105) lies over an
    // empty part of the picture and still shows coral.
    EXPECT_TRUE(near(pixelAt(drawRunningScene(), 190, 105), kCoral))
        << "threshold 1: the whole box";
    clip->setAlphaThreshold(0.5f);
    // Solid rows 30..50 from the top are y 150..170 up from the bottom; columns 110..150.
    EXPECT_EQ(
        clip->stencilRect(fw::AffineTransform::identity().after(clip->getNodeToParentTransform())),
        fw::Rect(110, 150, 40, 20));
    const fw::Image frame = drawRunningScene();
    // The first point is inside the solid block. The second was visible before the threshold
    // changed, and the third is just above the block's upper edge at 170, which would catch a
    // vertically flipped result.
    EXPECT_TRUE(near(pixelAt(frame, 130, 160), kCoral));
    EXPECT_TRUE(near(pixelAt(frame, 190, 105), kClear));
    EXPECT_TRUE(near(pixelAt(frame, 130, 175), kClear));
}

// The bar is 200 x 20 and anchored at its lower left, so a full bar covers x 100..300 and y
// 100..120. The expected ranges in the tests rest on these numbers.
class ProgressTest : public RenderTest {
protected:
    fw::ProgressTimer* build() {
        writePicture("bar.png", 200, 20, kSand);
        fw::Scene* scene = fw::Scene::create();
        fw::ProgressTimer* bar = fw::ProgressTimer::create(fw::Sprite::create("bar.png"));
        bar->setAnchorPoint({0, 0});
        bar->setPosition(100, 100);
        scene->addChild(bar);
        runScene(scene);
        return bar;
    }
};

TEST_F(ProgressTest, HorizontalBarShowsItsPercentageFromTheMidpoint) {
    struct Case {
        fw::Vec2 midpoint;
        float percent;
        // The midpoint is the spot that the bar shrinks towards. At 50 % the 200-wide bar shows
        // 100: from the left for midpoint 0 (100..200), from the right for 1 (200..300), and
        // around the centre for 0.5 (150..250). At 0 % both limits are 0, so no column counts as
        // shown.
        float shownFrom, shownTo;  // design x
    };
    const Case cases[] = {
        {{0, 0.5f}, 0, 0, 0},      {{0, 0.5f}, 50, 100, 200},    {{0, 0.5f}, 100, 100, 300},
        {{1, 0.5f}, 50, 200, 300}, {{0.5f, 0.5f}, 50, 150, 250}, {{0, 0.5f}, 150, 100, 300},
    };
    fw::ProgressTimer* bar = build();
    for (const Case& c : cases) {
        bar->setMidpoint(c.midpoint);
        bar->setPercentage(c.percent);
        const fw::Image frame = drawRunningScene();
        for (float x = 103; x < 300; x += 5) {  // never on an edge
            const bool shown = x > c.shownFrom && x < c.shownTo;
            EXPECT_TRUE(near(pixelAt(frame, x, 110), shown ? kSand : kClear))
                << "midpoint " << c.midpoint.x << " at " << c.percent << "% x " << x;
        }
    }
    // This relies on the last case having asked for 150; a new case added after it would change
    // what is read here.
    EXPECT_EQ(bar->getPercentage(), 100) << "held to the range";
}

TEST_F(ProgressTest, VerticalChangeRateGrowsUpwards) {
    fw::ProgressTimer* bar = build();
    bar->setMidpoint({0.5f, 0});
    // A change rate of (0, 1) keeps the full width and scales the height alone. From a midpoint at
    // the bottom, half of 20 points shows y 100..110, so 105 is filled and 115 is empty, even near
    // the right end at x 290.
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(50);
    const fw::Image frame = drawRunningScene();
    EXPECT_TRUE(near(pixelAt(frame, 290, 105), kSand));
    EXPECT_TRUE(near(pixelAt(frame, 290, 115), kClear));
}

}  // namespace
}  // namespace fwtest
