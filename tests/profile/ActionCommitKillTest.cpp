// Player actions cut short: a forked child plays a round's settlement, the five-star prize and a
// purchase credit, and its store ends the process in the middle of its Nth commit, for every N.
// The store read back must always hold each action whole or not at all, in order.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "ProfileFixture.h"
#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "engine/ResultAwards.h"
#include "support/TestChapters.h"

namespace {

using Snapshot = std::map<std::string, fw::SettingsStore::StoredValue>;

Snapshot snapshot() {
    Snapshot values;
    fw::SettingsStore::getInstance()->forEachValue(
        [&](const std::string& key, const fw::SettingsStore::StoredValue& value) {
            values[key] = value;
        });
    return values;
}

class ActionCommitKillTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        fwtest::addTestChapters();
    }

    // A player with a finished round in chapter 1 and five stars on it, everything saved.
    static GameDataManager& prepare() {
        User::destroyInstance();
        GameDataManager::destroyInstance();
        fw::SettingsStore::destroyInstance();
        User::Instance()->saveUserData();
        GameDataManager& engine = *GameDataManager::getInstance();
        ChapterData& chapter = *engine.chapterList[0];
        engine.setChapterData(&chapter);
        engine.setBet(1);
        engine.setBallNum(1);
        chapter.bonusStars = 5;
        chapter.bonusPot = 10900;
        chapter.saveLocalData();
        engine.checkerBingos[0] = 1;
        engine.winChips = 70;
        engine.winCoins = 9960;
        engine.winXp = 244;
        return engine;
    }

    // The three actions in the order a player meets them; `after` sees the store after each.
    static void playActions(GameDataManager& engine, const std::function<void()>& after) {
        ResultAwards::settleRound(engine);
        after();
        engine.payStarPrize();
        after();
        User::Instance()->fillData(6, 13, true);  // chips, coins and power-ups
        after();
    }

    static void removeStore(const std::string& path) {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path + suffix);
    }
};

TEST_F(ActionCommitKillTest, EveryActionIsStoredWholeOrNotAtAllWhereverTheProcessDies) {
    // The uncut run: the store after each action, and how many commits the actions make.
    std::vector<Snapshot> states;
    GameDataManager& engine = prepare();
    states.push_back(snapshot());
    int commits = 0;
    fw::SettingsStore::getInstance()->setCommitHook([&commits] { ++commits; });
    playActions(engine, [&] { states.push_back(snapshot()); });
    fw::SettingsStore::getInstance()->setCommitHook(nullptr);
    ASSERT_EQ(commits, 3) << "one commit per action";
    for (size_t i = 1; i < states.size(); ++i)
        ASSERT_NE(states[i], states[i - 1]) << "action " << i << " changed nothing";

    const std::string store = dataDirectory().file("settings.db");
    for (int cut = 1; cut <= commits + 1; ++cut) {
        SCOPED_TRACE("the process dies in commit " + std::to_string(cut));
        fw::SettingsStore::destroyInstance();
        removeStore(store);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            GameDataManager& played = prepare();
            int seen = 0;
            fw::SettingsStore::getInstance()->setCommitHook([&seen, cut] {
                if (++seen == cut) std::abort();
            });
            playActions(played, [] {});
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (cut <= commits) {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        fw::SettingsStore::destroyInstance();
        // Every commit before the cut is whole, the one cut short left nothing.
        EXPECT_EQ(snapshot(), states[static_cast<size_t>(cut - 1)]);
    }
}

}  // namespace
