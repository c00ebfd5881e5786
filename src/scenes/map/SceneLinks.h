// The map area's ways out to screens built elsewhere: the map itself, the play scene, the shop,
// the skin shop, the head icons, the prompt tip and the guide. The bet and loading scenes reach
// them only through here.
//
// SEAM: while the map, play, popup and guide screens have not landed on main, the functions
// whose screen is missing answer nullptr / false and do nothing; each names the call it becomes.
#pragma once

class ChapterData;

namespace fw {
class Node;
class Scene;
}  // namespace fw

class SceneLinks {
public:
    enum class ShopTab { Chips, Props, Coins };

    // The map opened on `page`, wrapped in its entering transition
    // (ChooseMissionScene::createScene).
    static fw::Scene* mapScene(int page);
    // The round of `chapter`, wrapped in its entering transition (PlayGameScene::createScene).
    static fw::Scene* playScene(ChapterData* chapter);
    // Adds a shop on `tab` over `parent` (Shopping::create + choiceChips/Props/Coins).
    static void openShop(fw::Node* parent, ShopTab tab);
    // Adds the skin shop (SkinShopping) over `parent`.
    static void openSkinShop(fw::Node* parent);
    // Adds the head icon chooser (HeadIconScene) over `parent`.
    static void openHeadIcons(fw::Node* parent);
    // Adds a prompt tip of `type` that dispatches `noticeEvent` when it closes (PromptTip::create).
    static void showPromptTip(fw::Node* parent, int type, const char* noticeEvent);
    // True when the guide shows `step` over `screen` (GuideManager::checkGuide).
    static bool checkGuide(int step, fw::Node* screen);
};
