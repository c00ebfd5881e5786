// The time offer at the end of the round: more seconds for coins, the shop when they are
// short, or the results.
#include "scenes/play/TimeOfferPopup.h"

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
#include "scenes/play/PlaySeams.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameConstants.h"

using tidewick::kEventUpdateUserData;

bool TimeOfferPopup::init(PlayGameScene* scene) {
    if (!TouchCover::init(fw::Rect(0, 0, 1334, 750))) return false;
    _scene = scene;
    _panel = addCentredLayout(kLayout);
    if (!_panel) return true;
    showCoins();
    auto* listener = fw::EventListenerCustom::create(kEventUpdateUserData,
                                                     [this](fw::EventCustom*) { showCoins(); });
    fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
    bindButton(kTenSeconds, 10, 1000);
    bindButton(kTwentySeconds, 20, 2000);
    static_cast<fw::ui::Button*>(_panel->getChildByTag(kNoThanks))
        ->addClickEventListener([](fw::Ref*) {
            CFunctionalManager::getInstance()->playEffectSound("close_menu.mp3");
            fw::Director::getInstance()->replaceScene(PlaySeams::resultScene());
        });
    PlayEffects::popIn(_panel);
    return true;
}

void TimeOfferPopup::showCoins() {
    static_cast<fw::ui::Text*>(_panel->getChildByTag(kCoinsText))
        ->setString(StringKit::getNumString(User::Instance()->coins));
}

void TimeOfferPopup::bindButton(int tag, int seconds, int price) {
    static_cast<fw::ui::Button*>(_panel->getChildByTag(tag))
        ->addClickEventListener([this, seconds, price](fw::Ref*) { buyTime(seconds, price); });
}

void TimeOfferPopup::buyTime(int seconds, int price) {
    CFunctionalManager::getInstance()->playEffectSound("click.mp3");
    if (User::Instance()->coins < price) {
        if (Shopping* shop = Shopping::create()) {
            shop->choiceCoins(nullptr);
            fw::Director::getInstance()->getRunningScene()->addChild(shop, kShopZOrder);
        }
        return;
    }
    GameDataManager::getInstance()->gameEndTime += seconds;  // the paused clock's remainder
    _scene->PlayTimeAddAnim(seconds);
    User::Instance()->addCoins(-price, "time offer");
    PlayGameScene* scene = _scene;
    PlayEffects::popOut(_panel, [this, scene] {
        scene->readyGo();
        removeFromParent();
    });
}
