// The map's ways out to the screens it opens.
#include "scenes/map/MapLinks.h"

#include "popups/EarnPrompt.h"
#include "popups/ExitGame.h"
#include "popups/HeadIconScene.h"
#include "popups/PromptTip.h"
#include "popups/Shopping.h"
#include "popups/SkinShopping.h"
#include "scenes/map/CampaignPopup.h"
#include "scenes/map/ChapterBetScene.h"
#include "scenes/map/DailyLuckyPopup.h"
#include "scenes/map/GuideManager.h"
#include "scenes/map/RatePopup.h"
#include "scenes/map/SettingsPopup.h"

fw::Scene* MapLinks::betScene(ChapterData* chapter) {
    return ChapterBetScene::createScene(chapter);
}

void MapLinks::showPromptTip(fw::Node* parent, int type, const char* noticeEvent) {
    if (parent == nullptr) return;
    if (PromptTip* tip = PromptTip::create(type, noticeEvent, "")) parent->addChild(tip);
}

void MapLinks::openShop(fw::Node* parent, ShopTab tab) {
    struct Choice {
        ShopTab tab;
        void (Shopping::*choose)(fw::Ref*);
    };
    static constexpr Choice kChoices[] = {{ShopTab::Chips, &Shopping::choiceChips},
                                          {ShopTab::Props, &Shopping::choiceProps},
                                          {ShopTab::Coins, &Shopping::choiceCoins}};
    Shopping* shop = Shopping::create();
    if (parent == nullptr || shop == nullptr) return;
    parent->addChild(shop);
    for (const Choice& choice : kChoices) {
        if (choice.tab == tab) (shop->*choice.choose)(nullptr);
    }
}

void MapLinks::openSkinShop(fw::Node* parent) {
    SkinShopping* shop = SkinShopping::create();
    if (parent && shop) parent->addChild(shop);
}

void MapLinks::openHeadIcons(fw::Node* parent) {
    HeadIconScene* icons = HeadIconScene::create();
    if (parent && icons) parent->addChild(icons);
}

void MapLinks::openExitGame() {
    ExitGame::create();
}

void MapLinks::openEarn() {
    EarnPrompt::create();
}

bool MapLinks::checkGuide(int step, fw::Node* screen) {
    return GuideManager::getInstance()->checkGuide(step, screen) != 0;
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
