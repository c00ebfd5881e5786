// The wallet journal of a scripted run: every change the profile reports is written as one JSON
// line of journal.jsonl in the run's output folder ({"frame", "cause", "currency", "amount",
// "balance"}), after one "start" line per currency with its balance when the journal began.
// check() answers why the wallet does not add up: a balance that is not its start plus the
// journal's sum, a balance that went below zero (only the guided round may take chips the
// player does not have), a store that reads back other than the profile in memory, or a
// warning in the log.
#pragma once

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "profile/WalletJournal.h"

namespace tidewick::host {

class WalletLedger {
public:
    // The cause of the guided round's charge, the one change that may leave chips below zero.
    static constexpr const char* kGuideCause = "guide";

    explicit WalletLedger(const std::string& outputDirectory);
    ~WalletLedger();
    WalletLedger(const WalletLedger&) = delete;
    WalletLedger& operator=(const WalletLedger&) = delete;

    // Writes the start lines and begins to journal; false when the file cannot be written.
    bool open();
    std::optional<std::string> check();

private:
    void write(const WalletJournal::Entry& entry);
    // The profile's balances by journal currency.
    static std::map<std::string, long long> profileBalances();
    std::optional<std::string> checkSums() const;
    static std::optional<std::string> checkStore();

    std::string _path;
    std::FILE* _file = nullptr;
    std::map<std::string, long long> _start;
    std::map<std::string, long long> _sum;
    std::vector<std::string> _belowZero;
};

}  // namespace tidewick::host
