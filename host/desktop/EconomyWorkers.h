// Runs the economy report's jobs (the new players' run and every configuration) in forked worker
// processes, one job at a time each, and gathers their figures in the plan's order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/EconomyReport.h"

namespace tidewick::host {

class EconomyWorkers {
public:
    // Called as jobs finish, with the work done and the whole work in the same unit.
    using Progress = std::function<void(double done, double total)>;

    // `scratch` is a folder the workers may fill; the engine is a process-wide singleton, so
    // every job starts from a fresh engine, settings store and clock in its own folder: a job's
    // figures depend neither on the worker that ran it nor on what that worker ran before.
    EconomyWorkers(std::string scratch, int rounds, int workers);

    // Measures `plan` and, when `startingChapter` is not 0, runs its new players. Answers false
    // when a worker could not be started or did not deliver.
    bool run(const std::vector<EconomyConfiguration>& plan, int startingChapter,
             const Progress& progress);

    const std::vector<EconomyRow>& rows() const { return _rows; }
    const NewPlayerRun& newPlayers() const { return _newPlayers; }

private:
    struct Job {
        EconomyConfiguration configuration;
        bool newPlayers = false;
        double weight = 0;
    };

    [[noreturn]] void serve(int jobsFd, int resultsFd) const;
    EconomyRow runJob(const Job& job, int index) const;
    void startFresh(int index) const;
    std::string jobFolder(int index) const;
    std::string newPlayersFile() const;
    bool gather(int resultsFd, const Progress& progress);

    std::string _scratch;
    int _rounds;
    int _workers;
    std::vector<Job> _jobs;
    std::vector<EconomyRow> _rows;
    NewPlayerRun _newPlayers;
};

}  // namespace tidewick::host
