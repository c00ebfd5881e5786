// The real executable where its surroundings are wrong: a second copy started on a data folder
// that one is already playing on, a map layout that lacks a node, and a settings file that never
// ends. Each stops at once with a clear message and its own exit code, and touches nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "framework/platform/DataDirectory.h"
#include "framework/platform/SettingsStore.h"
#include "support/LayoutEdits.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

const std::string kGame = std::string(TIDEWICK_BINARY_DIR) + "/host/tidewick";

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names of every file in the folder.
std::set<std::string> fileNames(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(entry.path().string());
    return names;
}

int storedChips(const std::string& folder) {
    fw::DataDirectory::set(folder);
    const int chips = fw::SettingsStore::getInstance()->getIntegerForKey("gems");
    fw::SettingsStore::destroyInstance();
    return chips;
}

// True when some process holds the folder's lock.
bool isLocked(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool locked = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return locked;
}

class GuardedRunTest : public ::testing::Test {
protected:
    // Runs the game headless on a script; answers its exit code; its standard error is log().
    int play(const std::string& script, const std::string& options) {
        std::ofstream(folder.file("run.txt")) << script;
        const std::string command = kGame + " --headless --script " + folder.file("run.txt") +
                                    " --out " + folder.path() + " " + options + " 2> " +
                                    folder.file("log");
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string log() const { return readAll(folder.file("log")); }

    fwtest::TempDirectory folder;
};

TEST_F(GuardedRunTest, ASecondCopyOnTheSameDataFolderStopsAndTouchesNothing) {
    const std::string data = folder.file("data");
    ASSERT_EQ(play("wait 1\n", "--data-dir " + data + " --set gems=40"), 0) << log();
    std::ofstream(folder.file("long.txt")) << "wait 3600\n";
    const pid_t first = fork();
    if (first == 0) {
        execl(kGame.c_str(), kGame.c_str(), "--headless", "--script",
              folder.file("long.txt").c_str(), "--data-dir", data.c_str(), nullptr);
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The first copy takes the lock before it opens its store, whose journal files come after.
    const auto running = [&] {
        return isLocked(data) && std::filesystem::exists(data + "/settings.db-wal");
    };
    while (!running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(running());
    const auto before = fileNames(data);

    EXPECT_EQ(play("wait 1\n", "--data-dir " + data + " --set gems=5"), 3);
    EXPECT_NE(log().find("the game is already running on the data folder " + data),
              std::string::npos)
        << log();
    EXPECT_EQ(fileNames(data), before);

    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    // The second copy's --set never reached the store.
    EXPECT_EQ(storedChips(data), 40);
    EXPECT_EQ(play("wait 1\n", "--data-dir " + data), 0) << log();
}

// The map's top bar without its chips counter: the map cannot be built, so the game does not
// start (rather than sit on the loading screen or crash on the map).
TEST_F(GuardedRunTest, AMapLayoutLackingANodeStopsTheStartWithAMessage) {
    const std::string built = std::string(TIDEWICK_BINARY_DIR) + "/res";
    const std::string res = folder.file("res");
    fs::create_directories(res + "/layouts");
    for (const auto& entry : fs::directory_iterator(built)) {
        if (entry.path().filename() != "layouts")
            fs::create_symlink(entry.path(), res + "/" + entry.path().filename().string());
    }
    for (const auto& entry : fs::directory_iterator(built + "/layouts")) {
        fs::create_symlink(entry.path(), res + "/layouts/" + entry.path().filename().string());
    }
    fs::remove(res + "/layouts/mianScene.layout.json");
    fwtest::writeLayoutWithout(res, "mianScene", 28);

    EXPECT_EQ(play("wait 9\n", "--data-dir " + folder.file("data") + " --res-dir " + res), 1);
    EXPECT_NE(log().find("layout \"mianScene.csb\" lacks node 28"), std::string::npos) << log();
    EXPECT_NE(log().find("tidewick: the game cannot start"), std::string::npos) << log();
}

TEST_F(GuardedRunTest, ASettingsFileThatNeverEndsIsRefusedAtOnce) {
    EXPECT_EQ(play("wait 1\n", "--data-dir " + folder.file("data") + " --settings /dev/zero"), 2);
    EXPECT_NE(log().find("/dev/zero: is larger than 65536 bytes"), std::string::npos) << log();
}

}  // namespace
