// The map's ways out to screens built elsewhere: the bet scene, the prompt tip, the shop, the skin
// shop, the head icons, the exit and earn prompts, the guide and the map popups (campaign, daily
// lucky, rate, settings). The map reaches them only through here.
//
// SEAM: the screens that have not landed on main yet are empty slots that do nothing (answer
// nullptr); each names the call it becomes. Tests fill the slots to see what the map asks for.
// The prompt tip, the shop and the guide are called directly.
#pragma once

#include <functional>

class ChapterData;

namespace fw {
class Node;
class Scene;
}  // namespace fw

class MapLinks {
public:
    enum class ShopTab { Chips, Props, Coins };

    struct Slots {
        // ChapterBetScene::createScene(chapter).
        std::function<fw::Scene*(ChapterData* chapter)> betScene;
        // SkinShopping::create(), HeadIconScene::create(), ExitGame::create(),
        // EarnPrompt::create(), added to `parent`.
        std::function<void(fw::Node* parent)> skinShop;
        std::function<void(fw::Node* parent)> headIcons;
        std::function<void(fw::Node* parent)> exitGame;
        std::function<void(fw::Node* parent)> earn;
        // The map popups on `map`: the campaign check (every second and on
        // "updateSpecialBonus"), the campaign popup, the daily lucky offer, the rate popup, the
        // settings popup and the rate reward check (on return to the foreground).
        std::function<void(fw::Node* map)> campaignCheck;
        std::function<void(fw::Node* map)> campaign;
        std::function<void(fw::Node* map)> dailyLucky;
        std::function<void(fw::Node* map)> rate;
        std::function<void(fw::Node* map)> settings;
        std::function<void(fw::Node* map)> rateRewardCheck;
    };

    // The slots in use; empty ones do nothing.
    static Slots& slots();

    static fw::Scene* betScene(ChapterData* chapter);
    // Adds a PromptTip of `type` (empty text) that dispatches `noticeEvent` when it closes.
    static void showPromptTip(fw::Node* parent, int type, const char* noticeEvent);
    // Adds a Shopping layer opened on `tab`.
    static void openShop(fw::Node* parent, ShopTab tab);
    static void openSkinShop(fw::Node* parent);
    static void openHeadIcons(fw::Node* parent);
    static void openExitGame(fw::Node* parent);
    static void openEarn(fw::Node* parent);
    // True when the guide shows `step` over `screen`.
    static bool checkGuide(int step, fw::Node* screen);
    static void checkCampaign(fw::Node* map);
    static void openCampaign(fw::Node* map);
    static void openDailyLucky(fw::Node* map);
    static void openRate(fw::Node* map);
    static void openSettings(fw::Node* map);
    static void checkRateReward(fw::Node* map);
};
