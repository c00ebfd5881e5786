// The profile's keys and the single-purpose keys of the map, the rate prompt, the campaign, the
// guide, the purchases and the server time.
#include "profile/ReservedKeys.h"

#include <unordered_set>

#include "profile/PlayerStats.h"

namespace {

const std::unordered_set<std::string_view> kReserved = {
    // The profile.
    "style", "name", "level", "levelProcess", "gems", "coins", "specialBonusTime", "theme",
    "gameMusice", "gameEffect", "headIconNum", "guideIndex", "mapIndex", "fingerIndex", "firstRun",
    "expireTime0", "expireTime1", "expireTime2", "waitInstall1", "waitInstall2", "waitInstall3",
    "props", "hasIAB", "levelUpPending", "numbersOnDaubs", "boldMarks",
    // Single-purpose keys.
    "rateLater", "isShowRate", "getRateAward", "activityTime", "campaignCheck", "installAward",
    "installAfterLoading", "serverTimeHost", "guidedRoundPaid"};

}  // namespace

bool ReservedKeys::contains(std::string_view key) {
    // The player's statistics keep every key that begins with their prefix.
    return kReserved.count(key) != 0 || key.starts_with(PlayerStats::kKeyPrefix);
}
