// The settings store where the machine gets in the way: a full disk at start-up and during a
// flush, a read-only data folder, and damaged files found again and again within one second.
// Full disks and read-only folders are real: a small filesystem the test mounts, or, where the
// test may not mount, a child process whose file size limit stands in for the full disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/platform/DataDirectory.h"
#include "framework/platform/SettingsStore.h"
#include "support/FrameworkTest.h"
#include "support/LogCapture.h"
#include "support/ScratchMount.h"

namespace {

using fw::SettingsStore;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `body` in a child process that may not grow any file (a disk with no byte left, as far
// as the child can tell); answers what the body answered.
std::string inSizeLimitedChild(const std::function<std::string()>& body) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
        const std::string seen = body();
        const ssize_t written = write(pipeFds[1], seen.data(), seen.size());
        _exit(written == static_cast<ssize_t>(seen.size()) ? 0 : 1);
    }
    close(pipeFds[1]);
    std::string seen;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        seen.append(buffer, static_cast<size_t>(got));
    close(pipeFds[0]);
    waitpid(child, nullptr, 0);
    return seen;
}

class StoreEnvironmentTest : public fwtest::FrameworkTest {
protected:
    void TearDown() override {
        SettingsStore::destroyInstance();
        _disk.reset();
        FrameworkTest::TearDown();
    }

    // Moves the data folder onto a small filesystem of the test's own; false where the test may
    // not mount one.
    bool useSmallDisk() {
        _disk = std::make_unique<fwtest::ScratchMount>();
        const std::string folder = dataDirectory().file("disk");
        if (!_disk->mount(folder, 1024)) {
            _disk.reset();
            return false;
        }
        fw::DataDirectory::set(folder);
        return true;
    }

    // Runs `body` with no disk space left: on the small disk filled up, or in a child process
    // that may not grow files.
    std::string withFullDisk(const std::function<std::string()>& body) {
        if (!_disk) return inSizeLimitedChild(body);
        _disk->fill();
        std::string seen = body();
        _disk->free();
        return seen;
    }

    static std::string storePath() { return fw::DataDirectory::get() + "/settings.db"; }

    static std::vector<std::string> asideFiles() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(fw::DataDirectory::get())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("settings.db.corrupt-")) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static void saveLevel(int level) {
        SettingsStore* store = SettingsStore::getInstance();
        store->setIntegerForKey("level", level);
        ASSERT_TRUE(store->flush());
        SettingsStore::destroyInstance();
    }

    // Opens the store, reads the level and tries to save the next one; answers what it saw:
    // "level N saved|unsaved" and then each warning on a line of its own.
    static std::string startAndPlay() {
        fwtest::LogCapture log;
        SettingsStore* store = SettingsStore::getInstance();
        const int level = store->getIntegerForKey("level");
        store->setIntegerForKey("level", level + 1);
        const bool saved = store->flush();
        SettingsStore::destroyInstance();
        std::string seen = "level " + std::to_string(level) + (saved ? " saved" : " unsaved");
        for (const fwtest::LogLine& line : log.warnings())
            seen += "\n" + line.message;
        return seen;
    }

    std::unique_ptr<fwtest::ScratchMount> _disk;
};

size_t linesOf(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// A full disk says nothing about the store: it is kept as it was, the game plays from it, the
// save that finds no space warns once, and the next start, with space again, has the progress.
TEST_F(StoreEnvironmentTest, AFullDiskAtStartUpKeepsTheStoreAndPlaysFromIt) {
    useSmallDisk();
    saveLevel(7);
    const std::string before = readAll(storePath());

    const std::string seen = withFullDisk(startAndPlay);
    EXPECT_TRUE(seen.starts_with("level 7 unsaved")) << seen;
    EXPECT_EQ(linesOf(seen), 2u) << seen;
    EXPECT_NE(seen.find("flush failed"), std::string::npos) << seen;
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_EQ(readAll(storePath()), before);

    EXPECT_EQ(startAndPlay(), "level 7 saved");
    EXPECT_EQ(SettingsStore::getInstance()->getIntegerForKey("level"), 8);
}

// The warning names the failure itself, not the state after the rollback.
TEST_F(StoreEnvironmentTest, AFlushOnAFullDiskWarnsWithItsRealCause) {
    const bool mounted = useSmallDisk();
    SettingsStore::getInstance()->setIntegerForKey("level", 1);
    ASSERT_TRUE(SettingsStore::getInstance()->flush());
    const std::string seen = withFullDisk([] {
        fwtest::LogCapture log;
        SettingsStore* store = SettingsStore::getInstance();
        for (int i = 0; i < 400; ++i)
            store->setStringForKey("filler" + std::to_string(i), std::string(4000, 'x'));
        const bool saved = store->flush();
        std::string seen = saved ? "saved" : "unsaved";
        for (const fwtest::LogLine& line : log.warnings())
            seen += "\n" + line.message;
        return seen;
    });
    EXPECT_TRUE(seen.starts_with("unsaved\nflush failed: ")) << seen;
    EXPECT_EQ(seen.find("not an error"), std::string::npos) << seen;
    if (mounted) {
        EXPECT_NE(seen.find("full"), std::string::npos) << seen;
    }
}

// A store left by a clean exit has no journal files; a folder that became read-only is read as
// it is, and played in memory.
TEST_F(StoreEnvironmentTest, AReadOnlyFolderIsReadAndPlayedInMemory) {
    const bool mounted = useSmallDisk();
    saveLevel(5);
    EXPECT_FALSE(std::filesystem::exists(storePath() + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(storePath() + "-shm"));
    if (mounted) {
        ASSERT_TRUE(_disk->makeReadOnly());
    } else if (geteuid() != 0) {
        chmod(fw::DataDirectory::get().c_str(), 0555);
    } else {
        GTEST_SKIP() << "root that may not mount: no folder is read-only to it";
    }

    const std::string seen = startAndPlay();
    EXPECT_TRUE(seen.starts_with("level 5 unsaved")) << seen;
    EXPECT_EQ(linesOf(seen), 2u) << seen;
    EXPECT_NE(seen.find("playing from its saved values"), std::string::npos) << seen;
    EXPECT_TRUE(asideFiles().empty());
    chmod(fw::DataDirectory::get().c_str(), 0755);
}

// The virtual clock stands still, so every damaged file is found in the same second: each gets
// a name of its own and no earlier copy is replaced.
TEST_F(StoreEnvironmentTest, DamagedFilesFoundInOneSecondKeepEveryCopy) {
    const std::vector<std::string> damages = {std::string(5000, 'x'), std::string(5000, 'y'),
                                              std::string(5000, 'z')};
    for (const std::string& damage : damages) {
        SettingsStore::destroyInstance();
        std::ofstream(storePath(), std::ios::binary | std::ios::trunc) << damage;
        SettingsStore::getInstance();
    }
    const std::string stem = "settings.db.corrupt-1767225600";
    ASSERT_EQ(asideFiles(), (std::vector<std::string>{stem, stem + "-2", stem + "-3"}));
    const std::string folder = fw::DataDirectory::get() + "/";
    EXPECT_EQ(readAll(folder + stem), damages[0]);
    EXPECT_EQ(readAll(folder + stem + "-2"), damages[1]);
    EXPECT_EQ(readAll(folder + stem + "-3"), damages[2]);
}

}  // namespace
