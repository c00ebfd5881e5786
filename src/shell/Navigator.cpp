// The one way between screens: the only file that includes the scene and popup classes it opens.
#include "shell/Navigator.h"

#include "framework/base/Director.h"
#include "framework/resources/ResourceCaches.h"
#include "framework/resources/ResourcePreload.h"
#include "framework/scene/Scene.h"
#include "framework/scene/SceneInPieces.h"
#include "popups/EarnPrompt.h"
#include "popups/ExitGame.h"
#include "popups/HeadIconScene.h"
#include "popups/LevelUpPrompt.h"
#include "popups/PromptTip.h"
#include "popups/Shopping.h"
#include "popups/SkinShopping.h"
#include "scenes/map/ChapterBetScene.h"
#include "scenes/map/ChooseMissionScene.h"
#include "scenes/map/GuideManager.h"
#include "scenes/play/PlayGameScene.h"
#include "scenes/result/ResultScene.h"

namespace {

void addTo(fw::Node* parent, fw::Node* child, int zOrder) {
    if (parent && child) parent->addChild(child, zOrder);
}

// A screen is built once what the screens before it left unused is gone: the pictures and
// frames of the running screen stay, those of closed shops, prompts and earlier screens go,
// so a screen change holds at most two screens' pictures whatever was visited before. The
// round's screens keep the heap's free pages (`Heap::Kept`): their first frames allocate their
// texts and textures, and in a heap trimmed just before each of those faults fresh pages in.
template <class Make>
fw::Scene* buildScreen(Make make,
                       fw::ResourceCaches::Heap heap = fw::ResourceCaches::Heap::Trimmed) {
    fw::ResourceCaches::releaseUnused(heap);
    return make();
}

}  // namespace

fw::Scene* Navigator::mapScene(int page) {
    return buildScreen([page] { return ChooseMissionScene::createScene(page); });
}

bool Navigator::mapCanBeBuilt() {
    return ChooseMissionScene::layoutsHoldWhatItNeeds();
}

fw::Scene* Navigator::betScene(ChapterData* chapter) {
    return buildScreen([chapter] { return ChapterBetScene::createScene(chapter); });
}

void Navigator::show(fw::Scene* scene) {
    if (scene != nullptr) fw::Director::getInstance()->replaceScene(scene);
}

void Navigator::showMap(int page) {
    show(mapScene(page));
}

void Navigator::showBet(ChapterData* chapter) {
    show(betScene(chapter));
}

void Navigator::showPlay(ChapterData* chapter) {
    show(buildScreen([chapter] { return PlayGameScene::createScene(chapter); },
                     fw::ResourceCaches::Heap::Kept));
}

fw::ResourcePreload* Navigator::preloadResult(const ChapterData* chapter) {
    return fw::ResourcePreload::create(ResultScene::pictures(chapter),
                                       fw::ResourcePreload::LargeTextures::MadeNow);
}

void Navigator::showResult() {
    show(resultInPieces()->finish());
}

std::unique_ptr<fw::SceneInPieces> Navigator::resultInPieces() {
    std::unique_ptr<fw::SceneInPieces> result = ResultScene::createInPieces();
    result->runFirst([] {
        fw::ResourceCaches::releaseUnused(fw::ResourceCaches::Heap::Kept);
        return true;
    });
    return result;
}

void Navigator::openShop(fw::Node* parent, ShopTab tab, int zOrder) {
    if (parent == nullptr) return;
    Shopping* shop = Shopping::create();
    if (shop == nullptr) return;
    static constexpr struct {
        ShopTab tab;
        void (Shopping::*choose)(fw::Ref*);
    } kChoices[] = {{ShopTab::Chips, &Shopping::choiceChips},
                    {ShopTab::Props, &Shopping::choiceProps},
                    {ShopTab::Coins, &Shopping::choiceCoins}};
    for (const auto& choice : kChoices) {
        if (choice.tab == tab) (shop->*choice.choose)(nullptr);
    }
    addTo(parent, shop, zOrder);
}

void Navigator::openSkinShop(fw::Node* parent) {
    if (parent) addTo(parent, SkinShopping::create(), 0);
}

void Navigator::openHeadIcons(fw::Node* parent) {
    if (parent) addTo(parent, HeadIconScene::create(), 0);
}

bool Navigator::showPromptTip(fw::Node* parent, int type, const char* noticeEvent, int zOrder) {
    PromptTip* tip = parent ? PromptTip::create(type, noticeEvent, "") : nullptr;
    addTo(parent, tip, zOrder);
    return tip != nullptr;
}

void Navigator::openExitGame() {
    ExitGame::create();
}

void Navigator::openEarn() {
    EarnPrompt::create();
}

void Navigator::showLevelUps() {
    LevelUpPrompt::showLevelUpAni();
}

void Navigator::announceLevelUps(fw::Node* screen) {
    LevelUpPrompt::announcePending(screen);
}

bool Navigator::checkGuide(int step, fw::Node* screen) {
    return GuideManager::getInstance()->checkGuide(step, screen) == 1;
}
