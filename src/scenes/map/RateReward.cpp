// Paying the rate reward once.
#include "scenes/map/RateReward.h"

#include "framework/platform/SettingsStore.h"
#include "profile/User.h"
#include "scenes/map/RatePopup.h"
#include "shell/GameConstants.h"
#include "shell/Navigator.h"

bool RateReward::payIfDue() {
    auto* store = fw::SettingsStore::getInstance();
    if (!store->getBoolForKey(RatePopup::kGetRateAwardKey, false)) return false;
    // Cleared first: the coins' save flushes it together with the new balance.
    store->setBoolForKey(RatePopup::kGetRateAwardKey, false);
    User::Instance()->addCoins(kCoins, "rate");
    return true;
}

void RateReward::checkOnForeground(fw::Node* map) {
    if (!payIfDue() || map == nullptr) return;
    Navigator::showPromptTip(map, kRatePromptType, tidewick::kEventUpdateUserData);
}
