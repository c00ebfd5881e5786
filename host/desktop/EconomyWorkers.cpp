// The economy report's worker processes: a pipe of job numbers they take from, a pipe of
// fixed-size results they answer on, and a file for the new players' run.
#include "desktop/EconomyWorkers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <type_traits>

#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "framework/base/Clock.h"
#include "framework/platform/DataDirectory.h"
#include "framework/platform/SettingsStore.h"
#include "profile/User.h"

namespace tidewick::host {
namespace {

constexpr int64_t kReportEpochMicros = 1767225600LL * 1000000;
// A new player plays about this many rounds: the new players' job weighs that much.
constexpr double kNewPlayerRoundsGuess = 20;

// One finished job, written in one piece: smaller than a pipe's atomic write, so workers can
// share the results pipe.
struct Finished {
    int32_t index = 0;
    EconomyRow row;
};
static_assert(std::is_trivially_copyable_v<Finished> && sizeof(Finished) <= PIPE_BUF);

ChapterData* chapterOfSid(int sid) {
    for (auto& chapter : GameDataManager::getInstance()->chapterList) {
        if (chapter->getSid() == sid) return chapter.get();
    }
    return nullptr;
}

// No settings store, engine or profile is open when a worker is forked (a database connection
// must not cross a fork) nor when a job starts.
void closeEngine() {
    GameDataManager::destroyInstance();
    User::destroyInstance();
    fw::SettingsStore::destroyInstance();
}

void saveRun(const NewPlayerRun& run, const std::string& path) {
    std::ofstream out(path);
    out.precision(17);
    out << run.players << ' ' << run.meanRounds << ' ' << run.medianRounds << ' ' << run.rounds10
        << ' ' << run.rounds90 << ' ' << run.returnWithLevelUps << ' ' << run.returnOfRounds << ' '
        << run.medianLevel << '\n';
    for (const std::vector<int>& chips : run.chipsAfterRounds) {
        out << chips.size();
        for (int value : chips)
            out << ' ' << value;
        out << '\n';
    }
}

bool loadRun(NewPlayerRun& run, const std::string& path) {
    std::ifstream in(path);
    in >> run.players >> run.meanRounds >> run.medianRounds >> run.rounds10 >> run.rounds90 >>
        run.returnWithLevelUps >> run.returnOfRounds >> run.medianLevel;
    run.chipsAfterRounds.assign(static_cast<size_t>(std::max(0, run.players)), {});
    for (std::vector<int>& chips : run.chipsAfterRounds) {
        size_t count = 0;
        in >> count;
        chips.resize(count);
        for (int& value : chips)
            in >> value;
    }
    return static_cast<bool>(in);
}

bool readWhole(int fd, void* data, size_t size) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = read(fd, bytes, size);
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

}  // namespace

EconomyWorkers::EconomyWorkers(std::string scratch, int rounds, int workers)
    : _scratch(std::move(scratch)), _rounds(rounds), _workers(std::max(1, workers)) {}

std::string EconomyWorkers::newPlayersFile() const {
    return (std::filesystem::path(_scratch) / "new-players.txt").string();
}

std::string EconomyWorkers::jobFolder(int index) const {
    return (std::filesystem::path(_scratch) / ("job-" + std::to_string(index))).string();
}

// A fresh data folder, engine, profile and clock: every job starts as a fresh process would.
void EconomyWorkers::startFresh(int index) const {
    closeEngine();
    std::error_code ignored;
    std::filesystem::remove_all(jobFolder(index), ignored);
    std::filesystem::create_directories(jobFolder(index), ignored);
    fw::DataDirectory::set(jobFolder(index));
    fw::Clock::useVirtual(kReportEpochMicros);
}

EconomyRow EconomyWorkers::runJob(const Job& job, int index) const {
    startFresh(index);
    EconomyReport report(_rounds);
    ChapterData* chapter = chapterOfSid(job.configuration.chapter);
    EconomyRow row;
    if (chapter == nullptr) return row;
    if (job.newPlayers) {
        saveRun(report.newPlayers(*chapter, 1, 2, report.newPlayerCount()), newPlayersFile());
    } else {
        row = report.measure(*chapter, job.configuration.bet, job.configuration.cards);
    }
    closeEngine();
    std::error_code ignored;
    std::filesystem::remove_all(jobFolder(index), ignored);
    return row;
}

void EconomyWorkers::serve(int jobsFd, int resultsFd) const {
    int32_t index = 0;
    while (readWhole(jobsFd, &index, sizeof index)) {
        Finished finished{index, runJob(_jobs[static_cast<size_t>(index)], index)};
        if (write(resultsFd, &finished, sizeof finished) != sizeof finished) _exit(1);
    }
    // The parent's objects belong to the parent: leave without running their destructors.
    _exit(0);
}

bool EconomyWorkers::gather(int resultsFd, const Progress& progress) {
    double total = 0, done = 0;
    for (const Job& job : _jobs)
        total += job.weight;
    std::vector<bool> seen(_jobs.size(), false);
    Finished finished;
    size_t count = 0;
    while (count < _jobs.size() && readWhole(resultsFd, &finished, sizeof finished)) {
        const auto index = static_cast<size_t>(finished.index);
        if (index >= _jobs.size() || seen[index]) return false;
        seen[index] = true;
        ++count;
        if (!_jobs[index].newPlayers)
            _rows[index - (_jobs.front().newPlayers ? 1 : 0)] = finished.row;
        done += _jobs[index].weight;
        if (progress) progress(done, total);
    }
    return count == _jobs.size();
}

bool EconomyWorkers::run(const std::vector<EconomyConfiguration>& plan, int startingChapter,
                         const Progress& progress) {
    _jobs.clear();
    // The new players' run is the longest job: it goes first.
    if (startingChapter != 0)
        _jobs.push_back(
            {{startingChapter, 1, 2}, true, 2.0 * _rounds / 10 * kNewPlayerRoundsGuess});
    for (const EconomyConfiguration& configuration : plan)
        _jobs.push_back({configuration, false, static_cast<double>(configuration.cards) * _rounds});
    _rows.assign(plan.size(), EconomyRow());
    int jobs[2], results[2];
    if (pipe(jobs) != 0) return false;
    if (pipe(results) != 0) return false;
    // Every job number is in the pipe before a worker starts (a few hundred fit its buffer).
    for (int32_t index = 0; index < static_cast<int32_t>(_jobs.size()); ++index)
        if (write(jobs[1], &index, sizeof index) != sizeof index) return false;
    close(jobs[1]);
    closeEngine();
    std::vector<pid_t> workers;
    for (int i = 0; i < std::min<int>(_workers, static_cast<int>(_jobs.size())); ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(results[0]);
            serve(jobs[0], results[1]);
        }
        if (pid > 0) workers.push_back(pid);
    }
    close(jobs[0]);
    close(results[1]);
    bool delivered = !workers.empty() && gather(results[0], progress);
    close(results[0]);
    for (pid_t pid : workers) {
        int status = 0;
        waitpid(pid, &status, 0);
        delivered = delivered && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    if (delivered && startingChapter != 0) delivered = loadRun(_newPlayers, newPlayersFile());
    return delivered;
}

}  // namespace tidewick::host
