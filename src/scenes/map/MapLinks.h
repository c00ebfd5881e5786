// The map's own ways out: the bet scene of a chapter, the exit and earn prompts and the map
// popups (campaign, daily lucky, rate, settings). The screens the map shares with the bet scene
// (shop, skin shop, head icons, prompt tip, guide) are reached through SceneLinks.
#pragma once

class ChapterData;
class CampaignPopup;
class DailyLuckyPopup;

namespace fw {
class Node;
class Scene;
}  // namespace fw

class MapLinks {
public:
    // ChapterBetScene::createScene, wrapped in its entering transition.
    static fw::Scene* betScene(ChapterData* chapter);
    // The exit prompt and the earn prompt, over the running scene.
    static void openExitGame();
    static void openEarn();
    // The map popups, over `map`; the settings panel over the running scene.
    static CampaignPopup* openCampaign(fw::Node* map);
    static DailyLuckyPopup* openDailyLucky(fw::Node* map);
    static void openRate(fw::Node* map);
    static void openSettings();
};
