// The result screen's ways out and the layers it opens.
#include "scenes/result/ResultSceneLinks.h"

#include "framework/scene/Scene.h"
#include "popups/HeadIconScene.h"
#include "popups/LevelUpPrompt.h"
#include "popups/PromptTip.h"
#include "popups/Shopping.h"
#include "popups/SkinShopping.h"
#include "scenes/map/ChapterBetScene.h"
#include "scenes/map/ChooseMissionScene.h"

// Builds a destination scene and hands it back unshown, leaving its presentation to the caller,
// while a popup that takes a parent is created and attached to it at once.
fw::Scene* ResultSceneLinks::betScene(ChapterData* chapter) {
    return ChapterBetScene::createScene(chapter);
}

fw::Scene* ResultSceneLinks::mapScene(int sid) {
    return ChooseMissionScene::createScene(sid);
}

void ResultSceneLinks::showLevelUpAni() {
    LevelUpPrompt::showLevelUpAni();
}

void ResultSceneLinks::showPromptTip(fw::Node* parent, int type, const std::string& noticeEvent) {
    parent->addChild(PromptTip::create(type, noticeEvent, ""));
}

void ResultSceneLinks::openShop(fw::Node* parent, ShopTab tab) {
    Shopping* shop = Shopping::create();
    // Picks the tab's method as a member pointer. Whatever is neither Coins nor Chips falls
    // through to choiceProps, so a tab added to the enum would open there until it gets its own
    // case. The choice is made before the shop joins its parent.
    const auto choose = tab == ShopTab::Coins   ? &Shopping::choiceCoins
                        : tab == ShopTab::Chips ? &Shopping::choiceChips
                                                : &Shopping::choiceProps;
    (shop->*choose)(nullptr);
    parent->addChild(shop);
}

void ResultSceneLinks::openSkinShop(fw::Node* parent) {
    parent->addChild(SkinShopping::create());
}

void ResultSceneLinks::openHeadIcons(fw::Node* parent) {
    parent->addChild(HeadIconScene::create());
}
