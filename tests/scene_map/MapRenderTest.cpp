// The seven pages drawn headless: every page shows its open and locked dots in their colours and
// its decorations move by their timelines. With TIDEWICK_SHOTS set to a folder, the pages are
// also written there as map_page_N.png, to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "MapSceneTest.h"
#include "framework/base/Director.h"
#include "framework/render/Image.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"
#include "profile/User.h"
#include "scenes/map/ChooseMissionScene.h"
#include "support/FrameCapture.h"

namespace fwtest {
namespace {

class MapRenderTest : public MapSceneTest {
protected:
    void SetUp() override {
        MapSceneTest::SetUp();
        fw::RendererOptions options;
        fw::Renderer::install(fw::Renderer::create("software", options));
        fw::SceneRenderer::install();
    }
    static fw::Color4B pixelAt(const fw::Image& frame, fw::Vec2 p) {
        return frame.pixel(static_cast<int>(p.x), frame.height() - 1 - static_cast<int>(p.y));
    }
    void keep(const fw::Image& frame, const std::string& name) {
        const char* folder = std::getenv("TIDEWICK_SHOTS");
        const std::string path =
            (folder ? std::string(folder) : dataDirectory().path()) + "/" + name;
        EXPECT_TRUE(frame.savePng(path)) << path;
    }
};

// A warm gold face for an open dot, a grey one for a locked dot.
bool looksOpen(fw::Color4B c) {
    return c.r > 200 && c.g > 130 && c.b < 120;
}
bool looksLocked(fw::Color4B c) {
    return std::abs(c.r - c.g) < 20 && std::abs(c.g - c.b) < 25 && c.r > 100 && c.r < 235;
}

TEST_F(MapRenderTest, EveryPageShowsItsDotsOpenAndLocked) {
    User* user = User::Instance();
    user->level = 35;
    user->fingerIndex = 35;
    user->chips = 12345;
    for (int page = 1; page <= ChooseMissionScene::kPageCount; ++page) {
        user->SetMapIndex(page);
        openMap(page);
        stepSeconds(2);
        const fw::Image frame = drawRunningScene();
        keep(frame, "map_page_" + std::to_string(page) + ".png");
        for (int tag = 801; tag <= 810; ++tag) {
            const fw::Rect box = dot(tag)->getWorldBoundingBox();
            const fw::Color4B face =
                pixelAt(frame, fw::Vec2(box.getMidX() - 28, box.getMidY() - 4));
            const bool open = (page - 1) * 10 + tag - 800 <= user->level;
            EXPECT_TRUE(open ? looksOpen(face) : looksLocked(face))
                << "page " << page << " dot " << tag << " rgb " << int(face.r) << "," << int(face.g)
                << "," << int(face.b);
        }
    }
}

TEST_F(MapRenderTest, DecorationsMoveByTheirTimelines) {
    openMap(6);
    fw::Node* anchor = map()->getPageNode()->getChildByName("Node_windmill");
    ASSERT_NE(anchor, nullptr);
    ASSERT_EQ(anchor->getChildrenCount(), 1u);
    fw::Node* sails = anchor->getChildren()[0]->getChildren().at(1);
    const float before = sails->getRotation();
    stepSeconds(1);
    EXPECT_NEAR(sails->getRotation() - before, 45, 1) << "a turn in 8 s";
}

}  // namespace
}  // namespace fwtest
