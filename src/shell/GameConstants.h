// The game-wide constants every module shares: the names of the custom events by which scenes
// talk to each other, and the package ids and store links of the three promoted apps.
#pragma once

namespace tidewick {

// Custom events (the four others, "updateSpecialBonus", "applicationWillEnterForeground",
// "adVideo" and "updateBingoBall", are written where they are sent and heard).
inline constexpr const char* kEventNewDataBack = "new_data_back";
inline constexpr const char* kEventUpdateUserData = "updateUserData";
inline constexpr const char* kEventUpdateChips = "updateChips";
inline constexpr const char* kEventRestartBonus = "restartBonus";
inline constexpr const char* kEventFreshServerTime = "freshServerTime";
inline constexpr const char* kEventAddGameTime = "addGameTime";
// The guide's last panel closed: the round it held back may start.
inline constexpr const char* kEventGuideOver = "guide over";

inline constexpr int kPromotedAppCount = 3;
// Promoted app n (1 to 3) is at index n - 1.
inline constexpr const char* kPromotedAppPackages[kPromotedAppCount] = {
    "com.morvani.pelicorra",
    "com.morvani.brindlemoors",
    "com.morvani.quorvantis",
};
inline constexpr const char* kPromotedAppStoreLinks[kPromotedAppCount] = {
    "market://details?id=com.morvani.pelicorra&q=bingo",
    "market://details?id=com.morvani.brindlemoors&q=brindle%20moors",
    "market://details?id=com.morvani.quorvantis&q=slots",
};
// The exit prompt's banner opens the same page as promoted app 1.
inline constexpr const char* kExitPromptStoreLink = kPromotedAppStoreLinks[0];

}  // namespace tidewick
