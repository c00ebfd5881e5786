// Paying the rate reward once.
#include "scenes/map/RateReward.h"

#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerCustom.h"
#include "framework/platform/SettingsStore.h"
#include "popups/PromptTip.h"
#include "profile/User.h"
#include "scenes/map/RatePopup.h"
#include "shell/GameConstants.h"

bool RateReward::payIfDue() {
    auto* store = fw::SettingsStore::getInstance();
    if (!store->getBoolForKey(RatePopup::kGetRateAwardKey, false)) return false;
    // Cleared first: the coins' save flushes it together with the new balance.
    store->setBoolForKey(RatePopup::kGetRateAwardKey, false);
    User::Instance()->addCoins(kCoins);
    return true;
}

void RateReward::listenOnForeground(fw::Node* map) {
    auto* listener =
        fw::EventListenerCustom::create("applicationWillEnterForeground", [map](fw::EventCustom*) {
            if (payIfDue())
                map->addChild(
                    PromptTip::create(kRatePromptType, tidewick::kEventUpdateUserData, ""));
        });
    fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, map);
}
