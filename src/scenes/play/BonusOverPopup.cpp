// The bonus-over popup: the timer of the chapter's bonus stars ran out during the round; the
// player lets it end or buys one more hour with chips.
#include "scenes/play/BonusOverPopup.h"

#include <algorithm>

#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerCustom.h"
#include "framework/scene/Scene.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Text.h"
#include "popups/Shopping.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "scenes/play/PlayEffects.h"
#include "scenes/play/PlayGameScene.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameConstants.h"

using tidewick::kEventUpdateUserData;

namespace {

void showTimer(PlayGameScene* scene, int64_t seconds) {
    static_cast<fw::ui::Text*>(scene->child(PlayGameScene::kBonusTimer))
        ->setString(StringKit::getTimeStringHHMMSS(std::max<int64_t>(0, seconds)));
}

}  // namespace

void BonusOverPopup::open(PlayGameScene* scene) {
    GameDataManager* engine = GameDataManager::getInstance();
    // Set directly: the clock is not converted, so the round time keeps running meanwhile.
    engine->isPaused = true;
    scene->chapterData->requestYet = true;
    scene->chapterData->saveLocalData();
    BonusOverPopup* popup = create(scene);
    if (!popup->_panel) {
        engine->isPaused = false;
        return;
    }
    scene->addChild(popup, 200);
}

bool BonusOverPopup::init(PlayGameScene* scene) {
    if (!TouchCover::init(fw::Rect(0, 0, 1334, 750))) return false;
    _scene = scene;
    _panel = addCentredLayout(kLayout);
    if (!_panel) return true;
    _price = scene->chapterData->bonusPot / 1000;
    static_cast<fw::ui::Text*>(_panel->getChildByTag(kPriceText))
        ->setString(std::to_string(_price));
    showChips();
    auto* listener = fw::EventListenerCustom::create(kEventUpdateUserData,
                                                     [this](fw::EventCustom*) { showChips(); });
    fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
    static_cast<fw::ui::Button*>(_panel->getChildByTag(kLetEnd))
        ->addClickEventListener([this](fw::Ref*) { letTimerEnd(); });
    static_cast<fw::ui::Button*>(_panel->getChildByTag(kExtend))
        ->addClickEventListener([this](fw::Ref*) { extendTimer(); });
    PlayEffects::popIn(_panel);
    return true;
}

void BonusOverPopup::showChips() {
    static_cast<fw::ui::Text*>(_panel->getChildByTag(kChipsText))
        ->setString(StringKit::getNumString(User::Instance()->chips));
}

void BonusOverPopup::letTimerEnd() {
    CFunctionalManager::getInstance()->playEffectSound("click.mp3");
    _scene->chapterData->bonusEndTime = 0;
    _scene->flushBonusStar();
    showTimer(_scene, 0);
    close();
}

void BonusOverPopup::extendTimer() {
    CFunctionalManager::getInstance()->playEffectSound("click.mp3");
    if (User::Instance()->chips < _price) {
        if (Shopping* shop = Shopping::create()) {
            shop->choiceChips(nullptr);
            fw::Director::getInstance()->getRunningScene()->addChild(shop, kShopZOrder);
        }
        return;
    }
    _scene->chapterData->SetBonusTime(kExtensionSeconds, false);
    User::Instance()->addChips(-_price, "bonus hour");
    showTimer(_scene, _scene->chapterData->bonusEndTime - StringKit::getcurrentTimeSceconds());
    close();
}

void BonusOverPopup::close() {
    PlayEffects::popOut(_panel, [this] {
        GameDataManager::getInstance()->isPaused = false;
        removeFromParent();
    });
}
