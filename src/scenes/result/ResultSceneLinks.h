// Where the result screen leads and what it opens: the chapter's bet scene, the map, the
// level-up prompt, the prompt tip, the shop, the skin shop and the head icon layer. One place
// for the screens built elsewhere, so the result screen's own code names none of them.
#pragma once

#include <string>

class ChapterData;
namespace fw {
class Node;
class Scene;
}  // namespace fw

class ResultSceneLinks {
public:
    enum class ShopTab { Coins, Chips, PowerUps };

    // The chapter's bet scene.
    static fw::Scene* betScene(ChapterData* chapter);
    // The map, on the page of chapter `sid`.
    static fw::Scene* mapScene(int sid);
    // The prompt of the oldest level-up not yet announced.
    static void showLevelUpAni();
    // A PromptTip of `type` whose closing dispatches `noticeEvent`, added over `parent`.
    static void showPromptTip(fw::Node* parent, int type, const std::string& noticeEvent);
    // A Shopping layer switched to `tab`, added over `parent`.
    static void openShop(fw::Node* parent, ShopTab tab);
    // A SkinShopping layer added over `parent`.
    static void openSkinShop(fw::Node* parent);
    // A HeadIconScene layer added over `parent`.
    static void openHeadIcons(fw::Node* parent);
};
