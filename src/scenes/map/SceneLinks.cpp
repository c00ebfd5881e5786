// The map area's ways out to screens built elsewhere.
#include "scenes/map/SceneLinks.h"

#include "popups/HeadIconScene.h"
#include "popups/PromptTip.h"
#include "popups/Shopping.h"
#include "popups/SkinShopping.h"
#include "scenes/map/ChooseMissionScene.h"
#include "scenes/map/GuideManager.h"
#include "scenes/play/PlayGameScene.h"

// Forwards to the create functions of screens, so that callers need not know them. The two scenes
// are returned for the caller to show, whereas the shops, the head icons and the prompt tip are
// added straight to the given parent; with a null parent they are not even built. The guide check
// is passed on to the guide manager.
fw::Scene* SceneLinks::mapScene(int page) {
    return ChooseMissionScene::createScene(page);
}

fw::Scene* SceneLinks::playScene(ChapterData* chapter) {
    return PlayGameScene::createScene(chapter);
}

void SceneLinks::openShop(fw::Node* parent, ShopTab tab) {
    if (parent == nullptr) return;
    Shopping* shop = Shopping::create();
    const struct {
        ShopTab tab;
        void (Shopping::*choose)(fw::Ref*);
    } choices[] = {{ShopTab::Chips, &Shopping::choiceChips},
                   {ShopTab::Props, &Shopping::choiceProps},
                   {ShopTab::Coins, &Shopping::choiceCoins}};
    // Each tab has one entry, so one choice function runs, and it does so before the shop joins
    // the parent.
    for (const auto& choice : choices) {
        if (choice.tab == tab) (shop->*choice.choose)(nullptr);
    }
    parent->addChild(shop);
}

void SceneLinks::openSkinShop(fw::Node* parent) {
    if (parent) parent->addChild(SkinShopping::create());
}

void SceneLinks::openHeadIcons(fw::Node* parent) {
    if (parent) parent->addChild(HeadIconScene::create());
}

void SceneLinks::showPromptTip(fw::Node* parent, int type, const char* noticeEvent) {
    if (parent) parent->addChild(PromptTip::create(type, noticeEvent, ""));
}

bool SceneLinks::checkGuide(int step, fw::Node* screen) {
    // Only a result of exactly 1 counts as true.
    return GuideManager::getInstance()->checkGuide(step, screen) == 1;
}
