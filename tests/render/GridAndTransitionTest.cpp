// The grid node and the tiled fade transition drawn through it.
#include <gtest/gtest.h>

#include <string>

#include "RenderTest.h"
#include "framework/base/Director.h"
#include "framework/scene/GridNode.h"
#include "framework/scene/LayerColor.h"
#include "framework/scene/Scene.h"
#include "framework/scene/TransitionFadeTR.h"

namespace fwtest {
namespace {

constexpr fw::Color4B kClear{0x0d, 0x3b, 0x66, 255};
constexpr fw::Color4B kCoral{0xee, 0x6c, 0x4d, 255};
constexpr fw::Color4B kSand{0xf4, 0xd5, 0x8d, 255};

using GridNodeTest = RenderTest;

TEST_F(GridNodeTest, TilesShrinkAboutTheirCentresAndWholeTilesMeetWithoutSeams) {
    fw::Scene* scene = fw::Scene::create();
    fw::GridNode* grid = fw::GridNode::create(3, 2);
    grid->setContentSize(fw::Size(301, 201));
    grid->setPosition(100, 100);
    grid->addChild(fw::LayerColor::create(kCoral, 301, 201));
    // Left column whole, the others at half size.
    grid->setTileScale([](int column, int) { return column == 0 ? 1.0f : 0.5f; });
    scene->addChild(grid);
    runScene(scene);
    const fw::Image frame = drawRunningScene();
    // Column 0 spans x 100..200; tile rows meet at y 200 with no gap.
    for (float y : {101.0f, 199.5f, 200.5f, 299.0f}) {
        EXPECT_TRUE(near(pixelAt(frame, 150, y), kCoral)) << "y " << y;
    }
    // Column 1 (x 200..300), row 0 (y 100..200): half size about (250, 150).
    EXPECT_TRUE(near(pixelAt(frame, 250, 150), kCoral));
    EXPECT_TRUE(near(pixelAt(frame, 210, 150), kClear));
    EXPECT_TRUE(near(pixelAt(frame, 250, 110), kClear));
    EXPECT_TRUE(near(pixelAt(frame, 230, 130), kCoral));
}

class TransitionDrawTest : public RenderTest {};

TEST_F(TransitionDrawTest, TheOutgoingScreenVanishesTileByTileTowardTheTopRight) {
    fw::Scene* outgoing = fw::Scene::create();
    outgoing->addChild(fw::LayerColor::create(kCoral));
    runScene(outgoing);
    fw::Scene* incoming = fw::Scene::create();
    incoming->addChild(fw::LayerColor::create(kSand));
    fw::Director::getInstance()->replaceScene(fw::TransitionFadeTR::create(0.6f, incoming));
    stepFrames(1);
    EXPECT_TRUE(near(pixelAt(drawRunningScene(), 5, 5), kCoral))
        << "the first frame still shows it all";
    stepSeconds(0.3);
    auto* transition =
        dynamic_cast<fw::TransitionFadeTR*>(fw::Director::getInstance()->getRunningScene());
    ASSERT_NE(transition, nullptr);
    const fw::Image frame = drawRunningScene();
    const float tileW = 1334.0f / fw::TransitionFadeTR::kColumns;
    const float tileH = 750.0f / fw::TransitionFadeTR::kRows;
    int checked = 0;
    for (int row = 0; row < fw::TransitionFadeTR::kRows; ++row) {
        for (int column = 0; column < fw::TransitionFadeTR::kColumns; ++column) {
            const float scale = transition->getTileScale(column, row);
            // A tile's centre shows the outgoing screen while the tile is there at all, and its
            // corner shows the incoming one once the tile has shrunk.
            const float cx = (column + 0.5f) * tileW, cy = (row + 0.5f) * tileH;
            const fw::Color4B centre = pixelAt(frame, cx, cy);
            const fw::Color4B corner = pixelAt(frame, column * tileW + 3, row * tileH + 3);
            const std::string tile = std::to_string(column) + "," + std::to_string(row);
            if (scale > 0.1f) {
                EXPECT_TRUE(near(centre, kCoral)) << tile;
            }
            if (scale == 0) {
                EXPECT_TRUE(near(centre, kSand)) << tile;
            }
            if (scale < 0.9f) {
                EXPECT_TRUE(near(corner, kSand)) << tile;
            }
            if (scale == 1) {
                EXPECT_TRUE(near(corner, kCoral)) << tile;
            }
            checked += scale == 0 || scale == 1;
        }
    }
    EXPECT_GT(checked, 20) << "half way, many tiles are either whole or gone";
    EXPECT_TRUE(near(pixelAt(frame, 2, 2), kSand)) << "lower left is gone first";
    EXPECT_TRUE(near(pixelAt(frame, 1330, 746), kCoral)) << "top right goes last";
    stepSeconds(0.4);
    EXPECT_EQ(fw::Director::getInstance()->getRunningScene(), incoming);
    EXPECT_TRUE(near(pixelAt(drawRunningScene(), 1330, 746), kSand));
}

// Each fade draws through a screen-sized target; the second takes the one the first let go, and
// shows its own outgoing screen in it, not what the first left there.
TEST_F(TransitionDrawTest, AFadeAfterAnotherDrawsItsOwnOutgoingScreen) {
    fw::Scene* first = fw::Scene::create();
    first->addChild(fw::LayerColor::create(kCoral));
    runScene(first);
    for (fw::Color4B incoming : {kSand, kCoral}) {
        const fw::Color4B outgoing = incoming == kSand ? kCoral : kSand;
        fw::Scene* next = fw::Scene::create();
        next->addChild(fw::LayerColor::create(incoming));
        fw::Director::getInstance()->replaceScene(fw::TransitionFadeTR::create(0.6f, next));
        stepFrames(1);
        stepSeconds(0.3);
        const fw::Image frame = drawRunningScene();
        EXPECT_TRUE(near(pixelAt(frame, 1334 - 40, 750 - 40), outgoing)) << "the last tile";
        EXPECT_TRUE(near(pixelAt(frame, 40, 40), incoming)) << "the first tile is gone";
        stepSeconds(0.4);
        EXPECT_TRUE(near(pixelAt(drawRunningScene(), 1334 - 40, 750 - 40), incoming));
    }
}

}  // namespace
}  // namespace fwtest
