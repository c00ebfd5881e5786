// What opening the settings store costs on a store as play leaves it (the profile, twelve
// chapters' progress and the themes: 200 keys): the store's own opening, and side by side on the
// same file the two checks SQLite offers, the quick one and the full one the store runs.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "framework/platform/DataDirectory.h"
#include "framework/platform/SettingsStore.h"
#include "support/TempDirectory.h"

namespace {

void fillStore(const std::string& folder) {
    fw::DataDirectory::set(folder);
    fw::SettingsStore* store = fw::SettingsStore::getInstance();
    for (int i = 0; i < 200; ++i)
        store->setStringForKey("key" + std::to_string(i), "2:0,2:3,9:" + std::to_string(i));
    store->flush();
    fw::SettingsStore::destroyInstance();
}

void StoreOpenOf200Keys(benchmark::State& state) {
    fwtest::TempDirectory directory;
    fillStore(directory.path());
    for (auto _ : state) {
        benchmark::DoNotOptimize(fw::SettingsStore::getInstance());
        fw::SettingsStore::destroyInstance();
    }
    fw::DataDirectory::set("");
}
BENCHMARK(StoreOpenOf200Keys)->Unit(benchmark::kMicrosecond);

// Argument 0: PRAGMA quick_check; 1: PRAGMA integrity_check.
void StoreCheckOf200Keys(benchmark::State& state) {
    fwtest::TempDirectory directory;
    fillStore(directory.path());
    const std::string path = directory.file("settings.db");
    const char* check = state.range(0) == 0 ? "PRAGMA quick_check" : "PRAGMA integrity_check";
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db, check, nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
    }
    fw::DataDirectory::set("");
}
BENCHMARK(StoreCheckOf200Keys)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
