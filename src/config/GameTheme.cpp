// One card skin and its owned flag.
#include "config/GameTheme.h"

#include "framework/platform/SettingsStore.h"

// Const because the record itself does not change: the flag is written straight to the store,
// where getAcivity reads it.
void GameTheme::setAcivity() const {
    auto* store = fw::SettingsStore::getInstance();
    store->setBoolForKey(isActivityKey, true);
    store->flush();
}

bool GameTheme::getAcivity() const {
    return fw::SettingsStore::getInstance()->getBoolForKey(isActivityKey, false);
}

// The copy carries the same isActivityKey, so it and the original share one owned flag.
Sample* GameTheme::copyWithZone(Sample* target) const {
    auto* copy = copyTargetOf<GameTheme>(target);
    Sample::copyWithZone(copy);
    copy->priceType = priceType;
    copy->price = price;
    copy->themeName = themeName;
    copy->isActivityKey = isActivityKey;
    copy->themeBgName = themeBgName;
    return copy;
}
