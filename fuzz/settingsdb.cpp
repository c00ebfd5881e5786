// Fuzzes the settings store's opening side: an arbitrary file as "settings.db" (with no journal
// beside it), opened, read whole, written to and flushed, then everything in the folder removed.
#include <filesystem>

#include "FuzzSupport.h"
#include "framework/platform/SettingsStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    std::filesystem::create_directories(fuzz::scratch() + "/store");
    fw::DataDirectory::set(fuzz::scratch() + "/store");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = fuzz::scratch() + "/store";
    std::ofstream(folder + "/settings.db", std::ios::binary | std::ios::trunc)
        << fuzz::text(data, size);
    fw::SettingsStore* store = fw::SettingsStore::getInstance();
    store->forEachValue([store](const std::string& key, const fw::SettingsStore::StoredValue&) {
        store->getIntegerForKey(key);
        store->getDoubleForKey(key);
        store->getStringForKey(key);
    });
    store->setIntegerForKey("level", 3);
    const bool saved = store->flush();
    fw::SettingsStore::destroyInstance();
    if (saved) fuzz::require(fw::SettingsStore::getInstance()->getIntegerForKey("level") == 3);
    fw::SettingsStore::destroyInstance();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove(entry.path());
    return 0;
}
