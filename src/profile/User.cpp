// The player's profile: loading, saving, currencies, power-ups, host payouts, install rewards,
// interstitial pacing, and levels with their experience curve and awards.
#include "profile/User.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <vector>

#include "framework/base/CheckedNumber.h"
#include "framework/platform/SettingsScope.h"
#include "framework/platform/SettingsStore.h"
#include "profile/ProfileHostServices.h"
#include "profile/StringKit.h"
#include "profile/WalletJournal.h"

// Holds the player's progress and balances in memory and mirrors them to the settings store.
// Instance() loads the profile on first use; changes of chips, coins, power-ups and experience
// then run through changeBalance(), which clamps, journals and counts them before saveUserData()
// writes the whole profile. The map position and install setters write just their own key.
// Operations made of several such writes open a SettingsScope first, so that they are committed
// together. Level-ups are queued in levelUpPending by addlevelProcess() and paid later, one at a
// time, by payNextLevelUp().
bool User::g_music_on = true;
bool User::g_effect_on = true;
int User::headIconNum = 20;
int User::guideIndex = 0;

namespace {

// Null until Instance() runs and again after destroyInstance(); hasInstance() tests it without
// loading anything.
User* profile = nullptr;

// Both key tables are indexed by app - 1, though their suffixes start differently: app 1 uses
// "expireTime0" and "waitInstall1". Each needs kPromotedApps entries, because loading and saving
// loop up to that count.
constexpr const char* kExpireTimeKeys[] = {"expireTime0", "expireTime1", "expireTime2"};
constexpr const char* kWaitInstallKeys[] = {"waitInstall1", "waitInstall2", "waitInstall3"};

// Operation and result codes that fillData() compares with what the host reports. They must match
// the host's numbers.
constexpr int kOperationPurchase = 6;
constexpr int kOperationRewardVideo = 100;
constexpr int kRewardVideoWatched = 201;
constexpr int kRewardVideoChips = 5;

// A zero amount or an empty prop map means that the item does not pay that kind; fillData() skips
// it and so saves nothing for it.
struct PurchaseItem {
    int chips;
    int coins;
    User::Props props;
};

// What each in-app purchase item pays, by item number.
const PurchaseItem kPurchaseItems[] = {
    {300, 0, {}},
    {500, 0, {}},
    {1150, 0, {}},
    {2500, 0, {}},
    {7500, 0, {}},
    {20000, 0, {}},
    {0, 30000, {}},
    {0, 50000, {}},
    {0, 115000, {}},
    {0, 250000, {}},
    {0, 750000, {}},
    {0, 2000000, {}},
    {500, 50000, {}},
    {2500, 250000, {{2, 1}, {3, 1}, {6, 1}}},
    {7500, 750000, {{9, 2}, {10, 1}, {11, 1}, {12, 1}}},
    {4500, 0, {}},
    {0, 0, {{9, 4}, {10, 4}, {11, 4}, {12, 3}}},
    {0, 0, {{9, 8}, {10, 8}, {11, 8}, {12, 6}}},
};
// Upper bound for the item number in fillData(). It follows the table's size, but the position of
// a row is its item number, so new rows belong at the end.
constexpr int kPurchaseItemCount = sizeof kPurchaseItems / sizeof kPurchaseItems[0];

// A level band: every level up to `upTo` (inclusive) takes `value`; the first band that fits wins.
struct LevelBand {
    int upTo;
    int value;
};

// Base experience of a level (three times it is needed to leave the level). Level 20 is a band
// of its own, as the game's curve has it.
constexpr LevelBand kExperienceBase[] = {
    {1, 20},   {2, 60},  {3, 100},  {4, 150},  {11, 200},
    {19, 250}, {20, 20}, {29, 300}, {43, 450}, {INT_MAX, 500},
};
// Chips for reaching a level. Level 21 is a band of its own, as the game's table has it.
constexpr LevelBand kLevelUpAwards[] = {
    {2, 30}, {3, 40}, {4, 50}, {12, 70}, {20, 80}, {21, 30}, {30, 90}, {44, 100}, {INT_MAX, 120},
};

// Scans upward, so the bands must be sorted by upTo. Level 11 in kExperienceBase fails 1, 2, 3 and
// 4 and stops at {11, 200}. Levels below the first bound take the first band.
int bandValue(const LevelBand* bands, size_t count, int level) {
    for (size_t i = 0; i < count; ++i) {
        if (level <= bands[i].upTo) return bands[i].value;
    }
    return bands[count - 1].value;
}

// A stored double as whole seconds; what is not a 32-bit number takes the "never" value -1.
int secondsFromDouble(double value) {
    // The test is written as a negation so that NaN, for which both comparisons are false, also
    // ends at -1. The open bounds one beyond the int range admit fractions such as 2147483647.5,
    // which the cast truncates back into range.
    if (!(value > static_cast<double>(INT_MIN) - 1.0 &&
          value < static_cast<double>(INT_MAX) + 1.0)) {
        return -1;
    }
    return static_cast<int>(value);
}

// App numbers are 1-based; every access to expireTime and waitInstall by app number passes this
// check before subtracting 1.
bool isPromotedApp(int app) {
    return app >= 1 && app <= User::kPromotedApps;
}

// Gives year, month, day, hour, minute and second in the device's time zone, zero-padded and
// joined by "-". tm_year counts from 1900 and tm_mon from 0, hence the two additions.
std::string localTimeText(int64_t seconds) {
    const time_t when = static_cast<time_t>(seconds);
    struct tm local {};
    localtime_r(&when, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d-%02d-%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

}  // namespace

User* User::Instance() {
    if (profile == nullptr) {
        // The pointer is set before loading, so a nested Instance() call during initUserData()
        // would get this same object instead of creating a second one.
        profile = new User();
        profile->initUserData();
    }
    return profile;
}

bool User::hasInstance() {
    return profile != nullptr;
}

// Nothing is saved here: a field changed directly since the last save is lost. The static members
// outlive the object and are read again by the next initUserData().
void User::destroyInstance() {
    if (profile != nullptr) profile->release();
    profile = nullptr;
}

// Each key must be spelled exactly as in saveUserData(), including "gems" for chips and
// "gameMusice" for the music switch; a mismatch would silently bring back the default at the next
// start.
void User::initUserData() {
    const auto* store = fw::SettingsStore::getInstance();
    style = store->getStringForKey("style", "headIcon_1.png");
    name = store->getStringForKey("name", "");
    level = store->getIntegerForKey("level", 1);
    levelProcess = store->getIntegerForKey("levelProcess", 0);
    chips = store->getIntegerForKey("gems", 100);
    coins = store->getIntegerForKey("coins", 10000);
    // Stored as a double but kept as an int, so the value is range-checked on the way in.
    specialBonusTime = secondsFromDouble(store->getDoubleForKey("specialBonusTime", -1.0));
    theme = store->getIntegerForKey("theme", 0);
    g_music_on = store->getBoolForKey("gameMusice", true);
    g_effect_on = store->getBoolForKey("gameEffect", true);
    numbersOnDaubs = store->getBoolForKey("numbersOnDaubs", false);
    boldMarks = store->getBoolForKey("boldMarks", false);
    // The fallback is the current static value, 20 at program start, so a store without this key
    // leaves the count as it is.
    headIconNum = store->getIntegerForKey("headIconNum", headIconNum);
    guideIndex = store->getIntegerForKey("guideIndex", 0);
    mapIndex = store->getIntegerForKey("mapIndex", 1);
    fingerIndex = store->getIntegerForKey("fingerIndex", 1);
    firstRun = store->getBoolForKey("firstRun", true);
    for (int i = 0; i < kPromotedApps; ++i) {
        expireTime[i] = store->getStringForKey(kExpireTimeKeys[i], "");
    }
    for (int i = 0; i < kPromotedApps; ++i) {
        waitInstall[i] = store->getIntegerForKey(kWaitInstallKeys[i], 0);
    }
    props = parseProps(store->getStringForKey("props", kDefaultProps));
    // A negative stored count is raised to 0, since nextAnnouncedLevel() would otherwise point
    // beyond the level reached.
    levelUpPending = std::max(0, store->getIntegerForKey(kLevelUpPendingKey, 0));
    stats.load(*store);
}

void User::saveUserData() {
    auto* store = fw::SettingsStore::getInstance();
    // The first save ends the first run, in memory as well as in the store.
    firstRun = false;
    store->setStringForKey("style", style);
    store->setStringForKey("name", name);
    store->setIntegerForKey("level", level);
    store->setIntegerForKey("levelProcess", levelProcess);
    store->setIntegerForKey("gems", chips);
    store->setIntegerForKey("coins", coins);
    store->setDoubleForKey("specialBonusTime", specialBonusTime);
    store->setBoolForKey("gameMusice", g_music_on);
    store->setIntegerForKey("theme", theme);
    store->setBoolForKey("gameEffect", g_effect_on);
    store->setBoolForKey("numbersOnDaubs", numbersOnDaubs);
    store->setBoolForKey("boldMarks", boldMarks);
    store->setIntegerForKey("headIconNum", headIconNum);
    store->setIntegerForKey("guideIndex", guideIndex);
    store->setIntegerForKey("mapIndex", mapIndex);
    store->setIntegerForKey("fingerIndex", fingerIndex);
    store->setBoolForKey("firstRun", false);
    for (int i = 0; i < kPromotedApps; ++i)
        store->setStringForKey(kExpireTimeKeys[i], expireTime[i]);
    for (int i = 0; i < kPromotedApps; ++i)
        store->setIntegerForKey(kWaitInstallKeys[i], waitInstall[i]);
    store->setStringForKey("props", formatProps(props));
    store->setIntegerForKey(kLevelUpPendingKey, levelUpPending);
    stats.save(*store);
    store->flush();
}

// Changes one balance and reports the change, as far as the balance could take it, to the
// wallet journal and the player's statistics.
void User::changeBalance(int& balance, int n, const std::string& currency,
                         const std::string& cause) {
    // The reported amount is the real difference, not n. With a balance 10 below the int maximum,
    // adding 50 stops at the maximum and reports 10. The subtraction is done in long long because
    // the difference of two ints may not fit an int.
    const int before = balance;
    balance = fw::saturatingAdd(balance, n);
    const long long amount = static_cast<long long>(balance) - before;
    WalletJournal::record(cause, currency, amount, balance);
    stats.countWallet(currency, cause, amount);
}

void User::addChips(int n, const std::string& cause) {
    changeBalance(chips, n, WalletJournal::kChips, cause);
    saveUserData();
}

void User::addCoins(int n, const std::string& cause) {
    changeBalance(coins, n, WalletJournal::kCoins, cause);
    saveUserData();
}

void User::addProps(const Props& amounts, const std::string& cause) {
    for (const auto& [id, n] : amounts) {
        // Ids outside 2 to 12 and zero amounts are passed over, so they create no map entry and no
        // journal record.
        if (id < kFirstPropId || id > kLastPropId || n == 0) continue;
        // The change is made on a copy that starts at 0 for a prop not yet in the map, then
        // written back. A negative n is not stopped at zero here; useProp() is the call that
        // checks the stock.
        int stock = getProp(id);
        changeBalance(stock, n, WalletJournal::powerUp(id), cause);
        props[id] = stock;
    }
    saveUserData();
}

int User::getProp() const {
    int total = 0;
    // Only ids 2 to 12 count, although parseProps() may have put other ids in the map. The sum
    // saturates instead of overflowing.
    for (int id = kFirstPropId; id <= kLastPropId; ++id)
        total = fw::saturatingAdd(total, getProp(id));
    return total;
}

int User::getProp(int id) const {
    const auto found = props.find(id);
    return found == props.end() ? 0 : found->second;
}

bool User::useProp(int id) {
    const auto found = props.find(id);
    if (found == props.end() || found->second <= 0) return false;
    // Passes the map's own element by reference, so the stock is reduced in place. A prop used up
    // stays in the map with count 0.
    changeBalance(found->second, -1, WalletJournal::powerUp(id), kPowerUpUsedCause);
    saveUserData();
    return true;
}

void User::SetMapIndex(int index) {
    // An unchanged index returns early and spares a flush. A change writes this key alone instead
    // of the whole profile.
    if (index == mapIndex) return;
    mapIndex = index;
    auto* store = fw::SettingsStore::getInstance();
    store->setIntegerForKey("mapIndex", index);
    store->flush();
}

void User::SetFingerIndex(int index) {
    if (index == fingerIndex) return;
    fingerIndex = index;
    auto* store = fw::SettingsStore::getInstance();
    store->setIntegerForKey("fingerIndex", index);
    store->flush();
}

void User::SetInstallExpireTime(int app, const std::string& text) {
    // The range check comes first, as the comparison already indexes the array.
    if (!isPromotedApp(app) || expireTime[app - 1] == text) return;
    expireTime[app - 1] = text;
    auto* store = fw::SettingsStore::getInstance();
    store->setStringForKey(kExpireTimeKeys[app - 1], text);
    store->flush();
}

std::string User::GetInstallExpireTime(int app) const {
    return isPromotedApp(app) ? expireTime[app - 1] : std::string();
}

void User::SetInstallWaitItem(int app, int value) {
    if (!isPromotedApp(app) || waitInstall[app - 1] == value) return;
    waitInstall[app - 1] = value;
    auto* store = fw::SettingsStore::getInstance();
    store->setIntegerForKey(kWaitInstallKeys[app - 1], value);
    store->flush();
}

int User::GetInstallWaitItem(int app) const {
    // The -1 for an unknown app is not above 0, so payInstallAward() treats it as nothing to pay.
    return isPromotedApp(app) ? waitInstall[app - 1] : -1;
}

bool User::CheckInstallAward() {
    // installChecking blocks a second check started from within this one, for instance by the host
    // call, which could otherwise pay the same app twice.
    if (!installCheckReady || installChecking) return false;
    installChecking = true;
    bool paid = false;
    for (int app = 1; app <= kPromotedApps; ++app)
        paid = payInstallAward(app) || paid;
    installChecking = false;
    return paid;
}

bool User::payInstallAward(int app) {
    // Only a positive wait value is payable. kInstallPaid is -3, so an app marked as paid fails
    // this test on later checks.
    if (GetInstallWaitItem(app) <= 0 || !ProfileHostServices::get()->IsAppInstalled(app)) {
        return false;
    }
    // Opened before the three writes below, so that expiry text, paid mark and coins are committed
    // together; apart, an interruption could leave a reward paid but not marked, or marked but not
    // paid.
    fw::SettingsScope scope;
    const int64_t expiry = StringKit::getcurrentTimeSceconds() + kInstallAwardSeconds;
    SetInstallExpireTime(app, localTimeText(expiry));
    SetInstallWaitItem(app, kInstallPaid);
    addCoins(kInstallAwardCoins, "install");
    return true;
}

void User::TryShowAd(int place) {
    // Only odd round counts pass, which gives every second round and none before the first round
    // has started.
    if (roundsStarted % 2 != 1 || adPlace != place || !adReady) return;
    // Cleared before the host is called, so one cached ad is asked for once even if the host calls
    // back into this method.
    adReady = false;
    ProfileHostServices::get()->ShowAdvertise();
}

// The meaning of result depends on the operation: for a reward video it is a status code, for a
// purchase the row in kPurchaseItems. The success flag matters only for purchases.
void User::fillData(int operation, int result, bool success) {
    if (operation == kOperationRewardVideo) {
        if (result == kRewardVideoWatched) addChips(kRewardVideoChips, "video");
        return;
    }
    if (operation != kOperationPurchase || !success) return;
    // A paid purchase is one synced commit: on disk before the host hears it was credited.
    fw::SettingsScope scope(fw::SettingsScope::Commit::Synced);
    auto* store = fw::SettingsStore::getInstance();
    store->setBoolForKey("hasIAB", true);
    store->flush();
    // The purchase flag is already stored at this point, so an item number outside the table still
    // leaves "hasIAB" set but pays nothing.
    if (result < 0 || result >= kPurchaseItemCount) return;
    const PurchaseItem& item = kPurchaseItems[result];
    // Item 13, for example, pays 2500 chips, 250000 coins and one each of props 2, 3 and 6. Each
    // call saves the profile, within the scope opened above.
    if (item.chips != 0) addChips(item.chips, kPurchaseCause);
    if (item.coins != 0) addCoins(item.coins, kPurchaseCause);
    if (!item.props.empty()) addProps(item.props, kPurchaseCause);
}

void User::countRoundStarted() {
    // 98 becomes 99 and 99 becomes 0. As 99 is odd and 0 even, the alternation TryShowAd() relies
    // on continues across the wrap.
    roundsStarted = roundsStarted > 98 ? 0 : roundsStarted + 1;
}

int User::getLevelUpInvale() const {
    // Level 1 needs 3 * 20 = 60, level 2 needs 3 * 60 = 180.
    return 3 * bandValue(kExperienceBase, std::size(kExperienceBase), level);
}

float User::getLevelPercent() const {
    // With 30 of the 60 points of level 1 this gives 50. Exactly 60 gives 100 without a level-up,
    // because addlevelProcess() asks for more than the need.
    return static_cast<float>(levelProcess) * 100.0f / static_cast<float>(getLevelUpInvale());
}

int User::getLevelUpAward(int n) {
    return bandValue(kLevelUpAwards, std::size(kLevelUpAwards), n);
}

void User::addlevelProcess(int experience, const std::string& cause) {
    fw::SettingsScope scope;
    changeBalance(levelProcess, experience, WalletJournal::kExperience, cause);
    bool leveledUp = false;
    // The need is recomputed after each step because it depends on the level. From level 1 with 0
    // points, gaining 100 passes 60, leaves 40 and reaches level 2, where 40 does not exceed 180
    // and the loop ends.
    for (int need = getLevelUpInvale(); levelProcess > need; need = getLevelUpInvale()) {
        // The points spent are booked as a negative change, so the journal's experience amounts
        // still add up to the balance.
        changeBalance(levelProcess, -need, WalletJournal::kExperience, kLevelUpCause);
        level = fw::saturatingAdd(level, 1);
        ++levelUpPending;
        leveledUp = true;
        // The finger's target follows the new level up to dot 70 and is set only when the finger
        // is behind it.
        const int dot = level < kHighestFingerDot ? level : kHighestFingerDot;
        if (fingerIndex < dot) fingerTarget = dot;
    }
    // Every level gained re-arms the rate request; one write covers all of them.
    if (leveledUp) {
        auto* store = fw::SettingsStore::getInstance();
        store->setBoolForKey("rateLater", false);
        store->flush();
    }
    saveUserData();
}

int User::payNextLevelUp() {
    if (levelUpPending <= 0) return 0;
    // The award must be looked up before the decrement, as nextAnnouncedLevel() depends on
    // levelUpPending. At level 5 with two pending, the first call pays level 4 (50 chips), the
    // second level 5 (70 chips).
    const int award = getLevelUpAward(nextAnnouncedLevel());
    fw::SettingsScope scope;
    --levelUpPending;
    addChips(award, kLevelUpCause);
    return award;
}

int User::nextAnnouncedLevel() const {
    // Pending level-ups are the last ones gained: level 5 with two pending gives 5 - 2 + 1 = 4.
    // With none pending the result is level + 1, so callers check the count first.
    return level - levelUpPending + 1;
}

User::Props User::parseProps(const std::string& text) {
    Props parsed;
    for (const std::string& item : StringKit::splitString(text, ",")) {
        std::vector<int> numbers;
        StringKit::setIntegerArrayFromString(numbers, item, ":");
        // Empty items, as from an empty text or a doubled comma, add nothing.
        if (numbers.empty()) continue;
        // An item without exactly two numbers counts as 0, so "5" gives prop 5 no stock. A
        // repeated id overwrites the earlier one.
        parsed[numbers[0]] = numbers.size() == 2 ? numbers[1] : 0;
    }
    return parsed;
}

std::string User::formatProps(const Props& props) {
    // The leading "2:0" keeps the text from being empty when there are no props. A real entry for
    // prop 2 comes later and wins in parseProps(): "2:0,2:3" reads back as 3.
    std::string text = "2:0";
    for (const auto& [id, count] : props) {
        text.append(",").append(std::to_string(id)).append(":").append(std::to_string(count));
    }
    return text;
}
