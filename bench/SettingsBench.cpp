// How long the settings store takes to write a save of 30 changed keys (about what the profile
// writes on every change): 30 setters and one flush, in a real SQLite file; and a profile save
// in which no value changed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/platform/DataDirectory.h"
#include "framework/platform/SettingsStore.h"
#include "profile/User.h"
#include "support/TempDirectory.h"

namespace {

void SettingsFlushOf30ChangedKeys(benchmark::State& state) {
    fwtest::TempDirectory directory;
    fw::DataDirectory::set(directory.path());
    fw::SettingsStore* store = fw::SettingsStore::getInstance();
    std::vector<std::string> keys;
    for (int i = 0; i < 30; ++i)
        keys.push_back("key" + std::to_string(i));
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (i % 3 == 0) store->setIntegerForKey(keys[i], round);
            if (i % 3 == 1) store->setDoubleForKey(keys[i], round * 0.5);
            if (i % 3 == 2) store->setStringForKey(keys[i], "2:0,2:3,9:" + std::to_string(round));
        }
        benchmark::DoNotOptimize(store->flush());
    }
    fw::SettingsStore::destroyInstance();
    fw::DataDirectory::set("");
}
BENCHMARK(SettingsFlushOf30ChangedKeys)->Unit(benchmark::kMicrosecond);

// The profile saved again with every value as it was (a screen refreshing the profile).
void ProfileSaveWithNothingChanged(benchmark::State& state) {
    fwtest::TempDirectory directory;
    fw::DataDirectory::set(directory.path());
    User::Instance()->saveUserData();
    for (auto _ : state)
        User::Instance()->saveUserData();
    User::destroyInstance();
    fw::SettingsStore::destroyInstance();
    fw::DataDirectory::set("");
}
BENCHMARK(ProfileSaveWithNothingChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
