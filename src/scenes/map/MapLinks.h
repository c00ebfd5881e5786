// The map's ways out to screens built elsewhere: the bet scene, the prompt tip, the shop, the skin
// shop, the head icons, the exit and earn prompts, the guide and the map popups (campaign, daily
// lucky, rate, settings). The map reaches them only through here.
//
// SEAM: while those screens have not landed on main, each link is an empty slot that does
// nothing (answers nullptr / false); each names the call it becomes. Tests fill the slots to see
// what the map asks for.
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
        // PromptTip::create(type, noticeEvent, "") added to `parent`.
        std::function<void(fw::Node* parent, int type, const char* noticeEvent)> promptTip;
        // Shopping::create() on its tab, SkinShopping::create(), HeadIconScene::create(),
        // ExitGame::create(), EarnPrompt::create(), added to `parent`.
        std::function<void(fw::Node* parent, ShopTab tab)> shop;
        std::function<void(fw::Node* parent)> skinShop;
        std::function<void(fw::Node* parent)> headIcons;
        std::function<void(fw::Node* parent)> exitGame;
        std::function<void(fw::Node* parent)> earn;
        // GuideManager::checkGuide(step, screen): true when the guide shows that step.
        std::function<bool(int step, fw::Node* screen)> guide;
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
    static void showPromptTip(fw::Node* parent, int type, const char* noticeEvent);
    static void openShop(fw::Node* parent, ShopTab tab);
    static void openSkinShop(fw::Node* parent);
    static void openHeadIcons(fw::Node* parent);
    static void openExitGame(fw::Node* parent);
    static void openEarn(fw::Node* parent);
    static bool checkGuide(int step, fw::Node* screen);
    static void checkCampaign(fw::Node* map);
    static void openCampaign(fw::Node* map);
    static void openDailyLucky(fw::Node* map);
    static void openRate(fw::Node* map);
    static void openSettings(fw::Node* map);
    static void checkRateReward(fw::Node* map);
};
