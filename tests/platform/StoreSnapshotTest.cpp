// A copy of the settings store as bytes and a store made again from them: a store left in use is
// copied with the commits still in its write-ahead log, and bytes that are not a sound database
// never become a file.
#include "framework/platform/StoreSnapshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/platform/SettingsStore.h"
#include "support/FrameworkTest.h"

namespace {

using fw::SettingsStore;
using fw::StoreSnapshot;

class StoreSnapshotTest : public fwtest::FrameworkTest {
protected:
    // The files a game killed in play leaves: values committed while the store was open, so they
    // sit in its write-ahead log, copied aside as they were (the open store is the game's alone).
    std::string storeLeftInUse() {
        SettingsStore* store = SettingsStore::getInstance();
        store->setIntegerForKey("gems", 370);
        store->setStringForKey("name", "Wren");
        store->setDoubleForKey("volume", 0.25);
        EXPECT_TRUE(store->flush());
        const std::string left = dataDirectory().file("left.db");
        for (const char* suffix : {"", "-wal"}) {
            EXPECT_TRUE(std::filesystem::exists(SettingsStore::filePath() + suffix)) << suffix;
            std::filesystem::copy_file(SettingsStore::filePath() + suffix, left + suffix);
        }
        return left;
    }
};

TEST_F(StoreSnapshotTest, AStoreLeftInUseIsCopiedWithItsLatestCommitsAndMadeAgainElsewhere) {
    std::string error;
    const auto bytes = StoreSnapshot::read(storeLeftInUse(), error);
    ASSERT_TRUE(bytes) << error;
    SettingsStore::destroyInstance();
    std::filesystem::remove_all(dataDirectory().path());
    std::filesystem::create_directories(dataDirectory().path());

    ASSERT_TRUE(StoreSnapshot::write(SettingsStore::filePath(), *bytes, error)) << error;
    SettingsStore* again = SettingsStore::getInstance();
    EXPECT_EQ(again->getIntegerForKey("gems"), 370);
    EXPECT_EQ(again->getStringForKey("name"), "Wren");
    EXPECT_DOUBLE_EQ(again->getDoubleForKey("volume"), 0.25);
}

TEST_F(StoreSnapshotTest, BytesThatAreNoSoundDatabaseOrAFileThatExistsAreRefused) {
    std::string error;
    const auto bytes = StoreSnapshot::read(storeLeftInUse(), error);
    ASSERT_TRUE(bytes) << error;
    const std::string target = dataDirectory().file("copy.db");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"text", "not a database at all, only words"},
        {"the first half", bytes->substr(0, bytes->size() / 2)},
        {"a torn header", bytes->substr(0, 50)},
    };
    for (const auto& refused : cases) {
        EXPECT_FALSE(StoreSnapshot::write(target, refused.bytes, error)) << refused.what;
        EXPECT_FALSE(std::filesystem::exists(target)) << refused.what;
    }
    std::ofstream(target) << "the player's own";
    EXPECT_FALSE(StoreSnapshot::write(target, *bytes, error));
    EXPECT_NE(error.find("exists"), std::string::npos) << error;
}

TEST_F(StoreSnapshotTest, AFileThatCannotBeReadGivesNoCopy) {
    std::string error;
    EXPECT_FALSE(StoreSnapshot::read(dataDirectory().file("absent/settings.db"), error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
