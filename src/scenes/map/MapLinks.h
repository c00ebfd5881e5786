// The map's ways out to the screens it opens: the bet scene of a chapter, the prompt tip, the
// shop on one of its tabs, the skin shop, the head icons, the exit and earn prompts, the guide
// and the map popups (campaign, daily lucky, rate, settings). Keeping them here keeps the map
// scene free of every other screen's header.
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
    enum class ShopTab { Chips, Props, Coins };

    // ChapterBetScene::createScene, wrapped in its entering transition.
    static fw::Scene* betScene(ChapterData* chapter);
    // Adds a PromptTip of `type` (empty text) that dispatches `noticeEvent` when it closes.
    static void showPromptTip(fw::Node* parent, int type, const char* noticeEvent);
    // Adds a Shopping layer opened on `tab`.
    static void openShop(fw::Node* parent, ShopTab tab);
    // Add a SkinShopping layer / a HeadIconScene layer to `parent`.
    static void openSkinShop(fw::Node* parent);
    static void openHeadIcons(fw::Node* parent);
    // The exit prompt and the earn prompt, over the running scene.
    static void openExitGame();
    static void openEarn();
    // True when the guide shows `step` over `screen`.
    static bool checkGuide(int step, fw::Node* screen);
    // The map popups, over `map`; the settings panel over the running scene.
    static CampaignPopup* openCampaign(fw::Node* map);
    static DailyLuckyPopup* openDailyLucky(fw::Node* map);
    static void openRate(fw::Node* map);
    static void openSettings();
};
