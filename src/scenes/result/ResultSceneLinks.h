// Where the result screen leads and what it opens: the chapter's bet scene, the map, the
// level-up prompt, the prompt tip, the shop, the skin shop and the head icon layer.
//
// SEAM: the map is built elsewhere and is not in the game yet. Until it is, that exit leads to
// an empty scene; mapScene is then replaced by the one call it stands for (named in its
// comment), and this note goes.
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

    // ChapterBetScene::createScene(chapter).
    static fw::Scene* betScene(ChapterData* chapter);
    // ChooseMissionScene::createScene(sid).
    static fw::Scene* mapScene(int sid);
    // LevelUpPrompt::showLevelUpAni().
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
