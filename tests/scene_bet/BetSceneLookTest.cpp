// The bet scene as drawn: the panel's foam card and its coral play button are where the layout
// puts them, in both looks. With TIDEWICK_SHOT_DIR set the frames are also kept as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "MapAreaTest.h"
#include "framework/render/Image.h"
#include "framework/render/Renderer.h"
#include "scenes/map/ChapterBetScene.h"

namespace fwtest {
namespace {

bool near(fw::Color4B a, fw::Color4B b, int tolerance) {
    auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

class BetSceneLookTest : public MapAreaTest,
                         public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(BetSceneLookTest, ThePanelAndThePlayButtonAreDrawn) {
    const auto [sid, shotName] = GetParam();
    runScene(ChapterBetScene::createScene(chapter(sid)));
    stepSeconds(1.0);
    fw::Image frame;
    ASSERT_TRUE(fw::Renderer::current().capture(frame));
    if (const char* folder = std::getenv("TIDEWICK_SHOT_DIR"))
        frame.savePng(std::string(folder) + "/" + shotName);
    auto pixel = [&frame](int x, int y) { return frame.pixel(x, frame.height() - 1 - y); };
    // Foam card right of the prizes; the play button around (1077, 106).
    EXPECT_TRUE(near(pixel(1196, 240), {0xf9, 0xef, 0xcc, 255}, 20));
    EXPECT_TRUE(near(pixel(1000, 80), {0xe0, 0x5a, 0x3a, 255}, 40));
}

INSTANTIATE_TEST_SUITE_P(BothLooks, BetSceneLookTest,
                         ::testing::Values(std::make_pair(1, "bet_scene_plain.png"),
                                           std::make_pair(3, "bet_scene_jackpot.png")));

}  // namespace
}  // namespace fwtest
