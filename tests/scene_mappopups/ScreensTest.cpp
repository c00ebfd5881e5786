// Every popup drawn headless once it has grown in: the dim backdrop darkens the screen behind
// the dimmed ones, and each panel covers the middle of the screen. The pictures are written to
// $TIDEWICK_SCREENS_DIR when it is set (the committed screenshots come from there).
#include <gtest/gtest.h>

#include <functional>

#include "MapPopupsTest.h"
#include "engine/GameDataManager.h"
#include "framework/render/Image.h"
#include "framework/scene/Scene.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutRoot.h"
#include "popups/EarnPrompt.h"
#include "popups/ExitGame.h"
#include "scenes/map/CampaignPopup.h"
#include "scenes/map/DailyLuckyPopup.h"
#include "scenes/map/OddsPopup.h"
#include "scenes/map/OptionsPopup.h"
#include "scenes/map/PlayerStatsPopup.h"
#include "scenes/map/RatePopup.h"
#include "scenes/map/RateThanksPopup.h"
#include "scenes/map/SettingsPopup.h"
#include "shell/CFunctionalManager.h"

namespace fwtest {
namespace {

constexpr fw::Color4B kSea{0x1b, 0x8a, 0x9a, 255};

fw::Color4B pixelAt(const fw::Image& frame, int x, int y) {
    return frame.pixel(x, frame.height() - 1 - y);
}

bool isNear(fw::Color4B a, fw::Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The sea behind a black backdrop of alpha 175.
fw::Color4B dimmed(fw::Color4B color) {
    auto channel = [](int c) { return static_cast<uint8_t>(c * (255 - 175) / 255); };
    return {channel(color.r), channel(color.g), channel(color.b), 255};
}

struct Screen {
    const char* name;
    bool dimmed;
    std::function<void(fw::Node* map)> open;
    // What a player taps once it has grown in, if anything.
    std::function<fw::Node*(fw::Node* map)> tapped = nullptr;
};

class ScreensTest : public MapPopupsTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(ScreensTest, IsDrawnOverTheScreenBehind) {
    GetParam().open(scene());
    stepSeconds(0.6);
    if (GetParam().tapped) tapNode(GetParam().tapped(scene()));
    fw::Image frame;
    ASSERT_TRUE(frame.loadFile(shoot(GetParam().name)));
    ASSERT_EQ(frame.width(), 1334);
    const fw::Color4B corner = pixelAt(frame, 4, 4);
    EXPECT_TRUE(isNear(corner, GetParam().dimmed ? dimmed(kSea) : kSea, 4))
        << int(corner.r) << "," << int(corner.g) << "," << int(corner.b);
    int covered = 0;
    for (int y = 300; y < 450; y += 10) {
        for (int x = 500; x < 830; x += 10)
            covered += !isNear(pixelAt(frame, x, y), kSea, 20);
    }
    EXPECT_GT(covered, 15 * 33 * 9 / 10) << "the panel covers the middle";
}

const Screen kScreens[] = {
    {"settings", false, [](fw::Node*) { SettingsPopup::open(); }},
    {"rate", true, [](fw::Node* map) { RatePopup::open(map); },
     // Three stars chosen, as a player about to submit.
     [](fw::Node* map) {
         auto* popup = dynamic_cast<RatePopup*>(map->getChildren().back());
         return static_cast<fw::Node*>(popup->getButton(RatePopup::kFirstStarTag + 2));
     }},
    {"rate_thanks", true, [](fw::Node* map) { RateThanksPopup::open(map); }},
    {"options", true, [](fw::Node*) { OptionsPopup::open(); }},
    {"odds", true,
     [](fw::Node*) { OddsPopup::open(*GameDataManager::getInstance()->chapterList[0], 1, 2); }},
    {"stats", true, [](fw::Node*) { PlayerStatsPopup::open(); }},
    {"campaign", true, [](fw::Node* map) { CampaignPopup::open(map); }},
    {"daily_lucky", false, [](fw::Node* map) { DailyLuckyPopup::open(map); }},
    {"earn", true,
     [](fw::Node*) {
         CFunctionalManager::adVideoIsVisible = true;
         EarnPrompt::create();
     }},
    {"exit", true, [](fw::Node*) { ExitGame::create(); }},
};

INSTANTIATE_TEST_SUITE_P(Popups, ScreensTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fwtest
