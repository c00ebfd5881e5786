// The map's links to the screens built elsewhere (empty slots until those screens land).
#include "scenes/map/MapLinks.h"

#include "popups/PromptTip.h"
#include "popups/Shopping.h"
#include "scenes/map/GuideManager.h"

namespace {

template <typename Slot, typename... Args>
void callIfSet(const Slot& slot, Args... args) {
    if (slot) slot(args...);
}

}  // namespace

MapLinks::Slots& MapLinks::slots() {
    static Slots filled;
    return filled;
}

fw::Scene* MapLinks::betScene(ChapterData* chapter) {
    return slots().betScene ? slots().betScene(chapter) : nullptr;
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
    callIfSet(slots().skinShop, parent);
}

void MapLinks::openHeadIcons(fw::Node* parent) {
    callIfSet(slots().headIcons, parent);
}

void MapLinks::openExitGame(fw::Node* parent) {
    callIfSet(slots().exitGame, parent);
}

void MapLinks::openEarn(fw::Node* parent) {
    callIfSet(slots().earn, parent);
}

bool MapLinks::checkGuide(int step, fw::Node* screen) {
    return GuideManager::getInstance()->checkGuide(step, screen) != 0;
}

void MapLinks::checkCampaign(fw::Node* map) {
    callIfSet(slots().campaignCheck, map);
}

void MapLinks::openCampaign(fw::Node* map) {
    callIfSet(slots().campaign, map);
}

void MapLinks::openDailyLucky(fw::Node* map) {
    callIfSet(slots().dailyLucky, map);
}

void MapLinks::openRate(fw::Node* map) {
    callIfSet(slots().rate, map);
}

void MapLinks::openSettings(fw::Node* map) {
    callIfSet(slots().settings, map);
}

void MapLinks::checkRateReward(fw::Node* map) {
    callIfSet(slots().rateRewardCheck, map);
}
