// A copy of the settings store as bytes and a store made again from them: a store in use is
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
    // A store with values committed and still open, so they sit in its write-ahead log.
    std::string storeInUse() {
        SettingsStore* store = SettingsStore::getInstance();
        store->setIntegerForKey("gems", 370);
        store->setStringForKey("name", "Wren");
        store->setDoubleForKey("volume", 0.25);
        EXPECT_TRUE(store->flush());
        EXPECT_TRUE(std::filesystem::exists(SettingsStore::filePath() + "-wal"));
        return SettingsStore::filePath();
    }
};

TEST_F(StoreSnapshotTest, AStoreInUseIsCopiedWithItsLatestCommitsAndMadeAgainElsewhere) {
    std::string error;
    const auto bytes = StoreSnapshot::read(storeInUse(), error);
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
    const auto bytes = StoreSnapshot::read(storeInUse(), error);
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
