// The fixture of the profile tests: a fresh store, a host double for the install check and the
// interstitial, and a simulated restart that reloads the profile from the settings file.
#pragma once

#include <functional>
#include <set>

#include "framework/platform/SettingsStore.h"
#include "profile/ProfileHostServices.h"
#include "profile/User.h"
#include "support/FrameworkTest.h"

class ProfileHostRecorder : public ProfileHostServices {
public:
    bool IsAppInstalled(int app) override {
        ++installQueries;
        if (onQuery) onQuery();
        return installed.count(app) > 0;
    }
    void ShowAdvertise() override { ++adsShown; }

    std::set<int> installed;
    int installQueries = 0;
    int adsShown = 0;
    std::function<void()> onQuery;
};

class ProfileFixture : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ProfileHostServices::set(&host);
    }
    void TearDown() override {
        ProfileHostServices::set(nullptr);
        FrameworkTest::TearDown();
    }

    // Drops the profile and the open store; the next User::Instance() reads the file again.
    static User* restart() {
        User::destroyInstance();
        fw::SettingsStore::destroyInstance();
        return User::Instance();
    }
    static fw::SettingsStore* store() { return fw::SettingsStore::getInstance(); }

    ProfileHostRecorder host;
};
