// Whole rounds played by the code player on the virtual clock, one card and six cards: rounds
// per second, and the mean number of balls called up to the first successful claim.
#include <benchmark/benchmark.h>

#include <memory>

#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "engine/RoundRunner.h"
#include "framework/base/AutoreleasePool.h"
#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/platform/DataDirectory.h"
#include "framework/platform/HttpClient.h"
#include "framework/platform/SettingsStore.h"
#include "profile/User.h"
#include "support/FrameworkTest.h"
#include "support/TempDirectory.h"
#include "support/TestChapters.h"

namespace {

// A fresh data directory, the virtual clock and the test chapters for one benchmark run.
class EngineWorld {
public:
    EngineWorld() {
        fw::Clock::useVirtual(fwtest::kTestEpochMicros);
        fw::DataDirectory::set(_directory.path());
        fw::Director::getInstance();
        fwtest::addTestChapters();
    }
    ~EngineWorld() {
        GameDataManager::destroyInstance();
        User::destroyInstance();
        fw::HttpClient::destroyInstance();
        fw::SettingsStore::destroyInstance();
        fw::Director::destroyInstance();
        fw::AutoreleasePool::getInstance().clear();
        fw::DataDirectory::set("");
        fw::Clock::useWall();
    }

private:
    fwtest::TempDirectory _directory;
};

void playRounds(benchmark::State& state) {
    const int cards = static_cast<int>(state.range(0));
    EngineWorld world;
    RoundRunner runner;
    ChapterData* chapter = GameDataManager::getInstance()->chapterList[0];
    int64_t ballsToFirstBingo = 0, roundsWithBingo = 0, balls = 0, bingos = 0, completed = 0;
    for (auto _ : state) {
        // Every round starts with the stock of a new player, so power-ups take part throughout.
        User::Instance()->props = User::parseProps(User::kDefaultProps);
        const RoundReport report = runner.playRound(chapter, 2, cards);
        fw::AutoreleasePool::getInstance().clear();
        if (report.ballsToFirstBingo >= 0) {
            ballsToFirstBingo += report.ballsToFirstBingo;
            ++roundsWithBingo;
        }
        balls += report.ballsCalled;
        bingos += report.bingos;
        completed += report.allCardsComplete;
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["rounds_per_s"] = benchmark::Counter(rounds, benchmark::Counter::kIsRate);
    state.counters["balls_to_first_bingo"] =
        roundsWithBingo > 0 ? static_cast<double>(ballsToFirstBingo) / roundsWithBingo : 0.0;
    state.counters["rounds_with_bingo_pct"] = 100.0 * roundsWithBingo / rounds;
    state.counters["balls_per_round"] = balls / rounds;
    state.counters["bingos_per_round"] = bingos / rounds;
    state.counters["all_cards_complete_pct"] = 100.0 * completed / rounds;
}

BENCHMARK(playRounds)
    ->Name("EngineRound/cards")
    ->Arg(1)
    ->Arg(6)
    ->Iterations(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
