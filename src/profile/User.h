// The player's profile: currencies, level and experience, power-up stock, chosen theme and head
// icon, map position, sound switches and the bookkeeping of install offers and interstitials.
// One instance for the whole run, loaded from the settings store on first use and written back
// whenever a value changes.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/base/Ref.h"
#include "profile/PlayerStats.h"

class User : public fw::Ref {
public:
    // Power-up stock by prop id.
    using Props = std::map<int, int>;

    static constexpr const char* kDefaultProps = "2:2,3:2,4:1,6:2,5:1,7:1,8:1,9:1,10:1,11:1,12:1";
    static constexpr int kFirstPropId = 2;
    static constexpr int kLastPropId = 12;
    static constexpr int kPromotedApps = 3;
    static constexpr int kInstallAwardCoins = 2000;
    static constexpr int kInstallAwardSeconds = 259200;  // three days
    static constexpr int kInstallPaid = -3;
    static constexpr int kHighestFingerDot = 70;
    // The level-ups gained and not yet paid by their prompt, kept with the profile.
    static constexpr const char* kLevelUpPendingKey = "levelUpPending";

    // The profile, created and loaded on first use.
    static User* Instance();
    // Drops the profile so that the next Instance() loads it again (tests, restarts).
    static void destroyInstance();
    // True while a profile is loaded (screens that go away late check before they touch it).
    static bool hasInstance();

    void initUserData();
    void saveUserData();

    // Causes of wallet changes the profile makes itself.
    static constexpr const char* kPurchaseCause = "purchase";
    static constexpr const char* kLevelUpCause = "level-up";
    static constexpr const char* kPowerUpUsedCause = "power-up used";

    // Every change of chips, coins, experience and power-ups names its cause (a short fixed
    // name such as "bet" or "round award"), which the wallet journal keeps.
    void addChips(int n, const std::string& cause);
    void addCoins(int n, const std::string& cause);
    // For each prop id 2 to 12 the dictionary maps to a non-zero n: stock += n; then one save.
    void addProps(const Props& amounts, const std::string& cause);
    // Total stock of props 2 to 12.
    int getProp() const;
    int getProp(int id) const;
    // Takes one of a prop in stock and saves; false (and nothing changed) when there is none.
    bool useProp(int id);

    void SetMapIndex(int index);
    void SetFingerIndex(int index);
    void SetInstallExpireTime(int app, const std::string& text);
    std::string GetInstallExpireTime(int app) const;
    void SetInstallWaitItem(int app, int value);
    int GetInstallWaitItem(int app) const;
    // Pays the install rewards that are due; true when one was paid.
    bool CheckInstallAward();
    // Asks the host for an interstitial on every second round at most, once per cached ad.
    void TryShowAd(int place);
    // Pays out what the host reports for an operation (reward video, purchase).
    void fillData(int operation, int result, bool success);
    // Counts a started round: 0 to 99, then back to 0.
    void countRoundStarted();

    // Levels and experience.
    int getLevelUpInvale() const;
    float getLevelPercent() const;
    static int getLevelUpAward(int n);
    void addlevelProcess(int experience, const std::string& cause);
    // The oldest level-up not yet paid: the level its prompt announces.
    int nextAnnouncedLevel() const;
    // Pays the award of that level and counts it off, in one save; answers the chips paid (0
    // when none is waiting).
    int payNextLevelUp();

    // The "props" text: "id:count" items separated by ",".
    static Props parseProps(const std::string& text);
    static std::string formatProps(const Props& props);

    // Persistent.
    std::string style = "headIcon_1.png";
    std::string name;
    int level = 1;
    int levelProcess = 0;
    int chips = 100;
    int coins = 10000;
    int specialBonusTime = -1;
    int theme = 0;
    static bool g_music_on;
    static bool g_effect_on;
    // The options panel's choices: a daubed cell keeps its number readable; bonus marks are
    // drawn by shape and outline with a letter beside the number. Both off by default.
    bool numbersOnDaubs = false;
    bool boldMarks = false;
    // How many head icon pictures exist (the engine's headIconNum lives here, saved with the
    // profile), and the guide's next step.
    static int headIconNum;
    static int guideIndex;
    int mapIndex = 1;
    int fingerIndex = 1;
    bool firstRun = true;
    std::string expireTime[kPromotedApps];
    int waitInstall[kPromotedApps] = {0, 0, 0};
    Props props;

    // Level-ups gained and not yet paid; saved with the profile, so a restart keeps them.
    int levelUpPending = 0;
    // The player's own numbers; every chips and coins change is counted here by its cause.
    PlayerStats stats;

    // Transient.
    int fingerTarget = 1;
    bool fromLoading = false;
    int roundsStarted = 0;
    int8_t adPlace = 0;
    bool adReady = false;
    bool installCheckReady = false;
    bool installChecking = false;
    bool installAwardPending = false;

private:
    User() = default;
    bool payInstallAward(int app);
    void changeBalance(int& balance, int n, const std::string& currency, const std::string& cause);
};
