// The player profile: defaults, load and save, currencies, power-ups, host payouts, install
// rewards and interstitial pacing.
#include "profile/User.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "ProfileFixture.h"

namespace {

using UserTest = ProfileFixture;

// The starting stock has an entry for each id from 2 to 12. The counts add up to 14, the total
// that getProp() without an id is expected to return.
const User::Props kDefaultStock = {{2, 2}, {3, 2}, {4, 1},  {5, 1},  {6, 2}, {7, 1},
                                   {8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 1}};

TEST_F(UserTest, AFreshProfileHasTheDefaults) {
    User* user = User::Instance();
    EXPECT_EQ(user->level, 1);
    EXPECT_EQ(user->levelProcess, 0);
    EXPECT_EQ(user->chips, 100);
    EXPECT_EQ(user->coins, 10000);
    EXPECT_EQ(user->theme, 0);
    EXPECT_EQ(user->style, "headIcon_1.png");
    EXPECT_EQ(user->name, "");
    EXPECT_EQ(user->specialBonusTime, -1);
    EXPECT_TRUE(User::g_music_on);
    EXPECT_TRUE(User::g_effect_on);
    EXPECT_EQ(User::headIconNum, 20);
    EXPECT_EQ(User::guideIndex, 0);
    EXPECT_EQ(user->mapIndex, 1);
    EXPECT_EQ(user->fingerIndex, 1);
    // A profile stays a first run until it is saved; the restart test sees this flag turn false
    // after saveUserData().
    EXPECT_TRUE(user->firstRun);
    for (int app = 1; app <= 3; ++app) {
        EXPECT_EQ(user->GetInstallExpireTime(app), "");
        EXPECT_EQ(user->GetInstallWaitItem(app), 0);
    }
    EXPECT_EQ(user->props, kDefaultStock);
    EXPECT_EQ(user->getProp(), 14);
    EXPECT_EQ(user->levelUpPending, 0);
    EXPECT_EQ(user->fingerTarget, 1);
    EXPECT_EQ(user->roundsStarted, 0);
    EXPECT_FALSE(user->adReady);
    EXPECT_FALSE(user->installCheckReady);
    EXPECT_FLOAT_EQ(user->getLevelPercent(), 0.0f);
    EXPECT_FALSE(store()->hasKey("gems"));  // loading writes nothing
}

// Nearly every value here differs from its default, so a field that is not saved or not loaded
// shows up as its default after the restart.
TEST_F(UserTest, EveryPersistentFieldSurvivesARestart) {
    User* user = User::Instance();
    user->style = "/photos/me.png";
    user->name = "Mara";
    user->level = 9;
    user->levelProcess = 123;
    user->chips = 4321;
    user->coins = 98765;
    user->specialBonusTime = 1767225000;
    user->theme = 7;
    User::g_music_on = false;
    User::g_effect_on = false;
    User::headIconNum = 21;
    User::guideIndex = 8;
    user->mapIndex = 3;
    user->fingerIndex = 24;
    // The arrays count from 0 while the accessors count apps from 1: expireTime[1] is read back
    // through app 2 and waitInstall[2] through app 3.
    user->expireTime[1] = "2026-01-04-00-00-00";
    user->waitInstall[2] = -3;
    user->props = {{2, 0}, {9, 5}, {12, 3}};
    user->saveUserData();
    EXPECT_FALSE(user->firstRun);
    // These are static members and outlive the destroyed instance. Unless they are set to other
    // values here, the checks after the restart would pass even if loading ignored them.
    User::g_music_on = User::g_effect_on = true;
    User::headIconNum = 20;
    User::guideIndex = 0;

    User* again = restart();
    EXPECT_EQ(again->style, "/photos/me.png");
    EXPECT_EQ(again->name, "Mara");
    EXPECT_EQ(again->level, 9);
    EXPECT_EQ(again->levelProcess, 123);
    EXPECT_EQ(again->chips, 4321);
    EXPECT_EQ(again->coins, 98765);
    EXPECT_EQ(again->specialBonusTime, 1767225000);
    EXPECT_EQ(again->theme, 7);
    EXPECT_FALSE(User::g_music_on);
    EXPECT_FALSE(User::g_effect_on);
    EXPECT_EQ(User::headIconNum, 21);
    EXPECT_EQ(User::guideIndex, 8);
    EXPECT_EQ(again->mapIndex, 3);
    EXPECT_EQ(again->fingerIndex, 24);
    EXPECT_FALSE(again->firstRun);
    EXPECT_EQ(again->GetInstallExpireTime(2), "2026-01-04-00-00-00");
    EXPECT_EQ(again->GetInstallWaitItem(3), -3);
    EXPECT_EQ(again->props, (User::Props{{2, 0}, {9, 5}, {12, 3}}));
    // The saved text starts with a fixed "2:0" item and then lists the stock, so a stock that
    // itself holds 0 of id 2 shows the item twice.
    EXPECT_EQ(store()->getStringForKey("props"), "2:0,2:0,9:5,12:3");
    EXPECT_DOUBLE_EQ(store()->getDoubleForKey("specialBonusTime"), 1767225000.0);
}

TEST_F(UserTest, PropsTextRoundTripsAndToleratesOddItems) {
    // Odd items are kept as far as they can be read. "3:4:5" has too many parts and keeps id 3
    // with count 0. In ":6" the empty part is skipped, so 6 becomes the id, and "x:y" reads as id
    // 0. Blank items add nothing, and negative counts pass through unchanged.
    const struct {
        const char* text;
        User::Props props;
    } cases[] = {
        {"2:0,2:3,9:1", {{2, 3}, {9, 1}}},
        {"2:0,2:5", {{2, 5}}},  // the later item wins
        {"7", {{7, 0}}},        // an id without a count has count 0
        {"3:4:5,,::,:6,x:y", {{3, 0}, {6, 0}, {0, 0}}},
        {"", {}},
        {"4:-2, 5:1", {{4, -2}, {5, 1}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(User::parseProps(c.text), c.props) << c.text;
    // The leading "2:0" is harmless on reading because the later "2:3" replaces it. An empty stock
    // does not come back empty, however: it returns with id 2 at count 0.
    const User::Props stock = {{2, 3}, {9, 1}};
    EXPECT_EQ(User::formatProps(stock), "2:0,2:3,9:1");
    EXPECT_EQ(User::parseProps(User::formatProps(stock)), stock);
    EXPECT_EQ(User::formatProps({}), "2:0");
    EXPECT_EQ(User::parseProps(User::formatProps({})), (User::Props{{2, 0}}));
}

TEST_F(UserTest, CurrenciesAndPropsSaveAtOnce) {
    User* user = User::Instance();
    user->addChips(-30, "test");
    user->addCoins(2500, "test");
    // The map mixes valid and ignored ids. Id 2 rises from 2 to 5 and id 4 falls from 1 to 0,
    // while 1 and 13 lie outside the stocked range.
    user->addProps({{2, 3}, {13, 5}, {1, 1}, {9, 0}, {4, -1}}, "test");
    EXPECT_EQ(store()->getIntegerForKey("gems"), 70);
    EXPECT_EQ(store()->getIntegerForKey("coins"), 12500);
    EXPECT_EQ(user->getProp(2), 5);
    EXPECT_EQ(user->getProp(4), 0);
    EXPECT_EQ(user->getProp(13), 0);  // ids outside 2 to 12 are not stocked
    // Using a power-up takes one from the stock and answers whether there was one to take. Id 4
    // was just emptied and 13 is not stocked, so both answer false.
    EXPECT_TRUE(user->useProp(2));
    EXPECT_FALSE(user->useProp(4));
    EXPECT_FALSE(user->useProp(13));
    // Id 2 went from 5 to 4 through useProp() and no explicit save follows, so finding 4 after the
    // restart proves that the use itself was stored.
    EXPECT_EQ(restart()->getProp(2), 4);
    // A balance stops at the top instead of wrapping.
    User::Instance()->addChips(2147483647, "test");
    EXPECT_EQ(User::Instance()->chips, 2147483647);
}

TEST_F(UserTest, PurchasesPayTheirItemAndNothingOutsideTheTable) {
    // Each row gives what one purchase item must add. Items 13 and 14 combine currencies with
    // power-ups, 16 and 17 hold power-ups alone, and 18 and -1 lie just outside the table and must
    // pay nothing.
    const struct {
        int item;
        int chips;
        int coins;
        User::Props extra;
    } items[] = {
        {0, 300, 0, {}},
        {1, 500, 0, {}},
        {2, 1150, 0, {}},
        {3, 2500, 0, {}},
        {4, 7500, 0, {}},
        {5, 20000, 0, {}},
        {6, 0, 30000, {}},
        {7, 0, 50000, {}},
        {8, 0, 115000, {}},
        {9, 0, 250000, {}},
        {10, 0, 750000, {}},
        {11, 0, 2000000, {}},
        {12, 500, 50000, {}},
        {13, 2500, 250000, {{2, 1}, {3, 1}, {6, 1}}},
        {14, 7500, 750000, {{9, 2}, {10, 1}, {11, 1}, {12, 1}}},
        {15, 4500, 0, {}},
        {16, 0, 0, {{9, 4}, {10, 4}, {11, 4}, {12, 3}}},
        {17, 0, 0, {{9, 8}, {10, 8}, {11, 8}, {12, 6}}},
        {18, 0, 0, {}},
        {-1, 0, 0, {}},
    };
    User* user = User::Instance();
    for (const auto& item : items) {
        // One profile runs through the whole table, so balances pile up. Taking them before each
        // purchase lets every row be judged by its own gain.
        const int chips = user->chips;
        const int coins = user->coins;
        const User::Props before = user->props;
        user->fillData(6, item.item, true);
        EXPECT_EQ(user->chips - chips, item.chips) << item.item;
        EXPECT_EQ(user->coins - coins, item.coins) << item.item;
        for (int id = 2; id <= 12; ++id) {
            const auto extra = item.extra.find(id);
            const int gained = extra == item.extra.end() ? 0 : extra->second;
            // An id missing from the row must gain 0, so a payout to the wrong power-up fails too.
            // before.at(id) throws if an id is absent, so this relies on the default stock having
            // an entry for each id from 2 to 12.
            EXPECT_EQ(user->getProp(id) - before.at(id), gained) << item.item << " prop " << id;
        }
    }
    EXPECT_TRUE(store()->getBoolForKey("hasIAB"));
    // The reloaded balance is the starting 10000 plus the coin column of the table, 4255000 in
    // total, which shows that the payouts reached the settings file.
    EXPECT_EQ(restart()->coins,
              10000 + 30000 + 50000 + 115000 + 250000 + 750000 + 2000000 + 50000 + 250000 + 750000);
}

TEST_F(UserTest, OnlySuccessfulPurchasesAndWatchedVideosPay) {
    User* user = User::Instance();
    // A failed purchase must leave no trace: neither chips nor the hasIAB mark that a successful
    // one sets.
    user->fillData(6, 0, false);
    EXPECT_FALSE(store()->hasKey("hasIAB"));
    // Request 100 pays for result 201 but not for 202, and request 2 pays nothing even when
    // reported as a success. The balance therefore still has its starting 100 chips.
    user->fillData(100, 202, true);
    user->fillData(2, 1, true);
    EXPECT_EQ(user->chips, 100);
    user->fillData(100, 201, false);  // the video was watched: pays whatever success says
    EXPECT_EQ(user->chips, 105);
    EXPECT_EQ(store()->getIntegerForKey("gems"), 105);
}

TEST_F(UserTest, SingleKeySettersWriteOnlyTheirKey) {
    User* user = User::Instance();
    user->SetMapIndex(4);
    user->SetFingerIndex(31);
    user->SetInstallWaitItem(2, 1);
    user->SetInstallExpireTime(3, "later");
    // App numbers run from 1 to 3. Setters ignore numbers outside that range, and the getters
    // below answer -1 or an empty text for them.
    user->SetInstallWaitItem(0, 5);
    user->SetInstallWaitItem(4, 5);
    user->SetInstallExpireTime(4, "never");
    // The "gems" key appears once the whole profile is saved, so its absence shows that these
    // setters did not trigger a full save.
    EXPECT_FALSE(store()->hasKey("gems"));
    EXPECT_EQ(store()->getIntegerForKey("mapIndex"), 4);
    EXPECT_EQ(store()->getIntegerForKey("fingerIndex"), 31);
    // The two key families number apps differently: app 2 keeps its wait item under waitInstall2,
    // while app 3 keeps its expiry under expireTime2. Changing either scheme would lose values
    // already stored on devices.
    EXPECT_EQ(store()->getIntegerForKey("waitInstall2"), 1);
    EXPECT_EQ(store()->getStringForKey("expireTime2"), "later");
    EXPECT_EQ(user->GetInstallWaitItem(4), -1);
    EXPECT_EQ(user->GetInstallExpireTime(0), "");
    User* again = restart();
    EXPECT_EQ(again->mapIndex, 4);
    EXPECT_EQ(again->GetInstallWaitItem(2), 1);
}

TEST_F(UserTest, InstallAwardPaysOnceForAnAppFoundInstalled) {
    // The expected expiry is a literal date text, so the time zone is fixed to keep the result
    // independent of the machine. tzset() makes the C library pick up the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    User* user = User::Instance();
    user->SetInstallWaitItem(1, 1);
    user->SetInstallWaitItem(3, 1);
    // Only app 1 meets both conditions. App 2 is installed but has no waiting item, and app 3 is
    // waiting but not installed, so exactly one reward of 2000 coins is due.
    host.installed = {1, 2};
    EXPECT_FALSE(user->CheckInstallAward());  // the map is not up yet
    EXPECT_EQ(host.installQueries, 0);
    user->installCheckReady = true;
    EXPECT_TRUE(user->CheckInstallAward());
    EXPECT_EQ(user->coins, 12000);
    // The paid app's wait item moves from 1 to -3. The second check further down then finds
    // nothing to pay, although the app is still installed.
    EXPECT_EQ(user->GetInstallWaitItem(1), -3);
    EXPECT_EQ(user->GetInstallWaitItem(3), 1);  // not installed yet
    EXPECT_EQ(user->GetInstallExpireTime(1), "2026-01-04-00-00-00");
    EXPECT_FALSE(user->CheckInstallAward());
    EXPECT_EQ(restart()->coins, 12000);
}

TEST_F(UserTest, InstallCheckRunningAlreadyAnswersFalseAtOnce) {
    User* user = User::Instance();
    user->installCheckReady = true;
    user->SetInstallWaitItem(2, 1);
    host.installed = {2};
    // Starting at true matters: if the hook never ran, the later EXPECT_FALSE would fail instead
    // of passing by accident.
    bool nested = true;
    // The host calls back into the check while it is still asking about an app. Without the
    // running flag, the inner call would query the host again and recurse without end.
    host.onQuery = [&] { nested = user->CheckInstallAward(); };
    EXPECT_TRUE(user->CheckInstallAward());
    EXPECT_FALSE(nested);
    // The flag must be cleared when the outer call ends, or later checks would be refused. The
    // coins show that the reward was paid once.
    EXPECT_FALSE(user->installChecking);
    EXPECT_EQ(user->coins, 12000);
}

TEST_F(UserTest, InterstitialShowsOnOddRoundsOncePerCachedAd) {
    User* user = User::Instance();
    user->adReady = true;
    user->TryShowAd(0);  // round count 0 is even
    EXPECT_EQ(host.adsShown, 0);
    user->countRoundStarted();
    user->TryShowAd(1);  // another place
    EXPECT_EQ(host.adsShown, 0);
    // With one round counted the number is odd, so the first call shows the ad and clears adReady.
    // The second call meets the same round and place but has no cached ad left.
    user->TryShowAd(0);
    user->TryShowAd(0);
    EXPECT_EQ(host.adsShown, 1);
    EXPECT_FALSE(user->adReady);
}

TEST_F(UserTest, RoundCountWrapsAfter99) {
    User* user = User::Instance();
    // Starting at 98 crosses the limit within three steps: 99 is still reached, then the count
    // returns to 0, which is even and so shows no interstitial.
    user->roundsStarted = 98;
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        user->countRoundStarted();
        seen.push_back(user->roundsStarted);
    }
    EXPECT_EQ(seen, (std::vector<int>{99, 0, 1}));
}

TEST_F(UserTest, OddStoredValuesLoadSafely) {
    // 1e300 is far outside the range of an integer time, and converting it directly would be
    // undefined behaviour in C++. The loader must fall back to -1, the same value as in a fresh
    // profile.
    store()->setDoubleForKey("specialBonusTime", 1e300);
    store()->setStringForKey("props", "2:x,3:");
    // restart() drops the open store and reads the file again, so the odd values have to be on
    // disk first.
    store()->flush();
    User* user = restart();
    EXPECT_EQ(user->specialBonusTime, -1);
    EXPECT_EQ(user->props, (User::Props{{2, 0}, {3, 0}}));
}

}  // namespace
