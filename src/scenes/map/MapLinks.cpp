// The map's ways out to the screens it opens.
#include "scenes/map/MapLinks.h"

#include "popups/EarnPrompt.h"
#include "popups/ExitGame.h"
#include "scenes/map/CampaignPopup.h"
#include "scenes/map/ChapterBetScene.h"
#include "scenes/map/DailyLuckyPopup.h"
#include "scenes/map/RatePopup.h"
#include "scenes/map/SettingsPopup.h"

// Each function forwards to the create or open function of one screen, so code that uses the map's
// ways out needs none of those screens' headers. The bet scene is returned for the caller to show,
// while the prompts and popups open at once.
fw::Scene* MapLinks::betScene(ChapterData* chapter) {
    return ChapterBetScene::createScene(chapter);
}

void MapLinks::openExitGame() {
    ExitGame::create();
}

void MapLinks::openEarn() {
    EarnPrompt::create();
}

CampaignPopup* MapLinks::openCampaign(fw::Node* map) {
    return CampaignPopup::open(map);
}

DailyLuckyPopup* MapLinks::openDailyLucky(fw::Node* map) {
    return DailyLuckyPopup::open(map);
}

void MapLinks::openRate(fw::Node* map) {
    RatePopup::open(map);
}

void MapLinks::openSettings() {
    SettingsPopup::open();
}
