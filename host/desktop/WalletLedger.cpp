// The wallet journal of a scripted run and its checks.
#include "desktop/WalletLedger.h"

#include <nlohmann/json.hpp>

#include "framework/base/Log.h"
#include "framework/platform/SettingsStore.h"
#include "profile/User.h"

namespace tidewick::host {

// Only settles the path; the file is made and the journal followed from open() on.
WalletLedger::WalletLedger(const std::string& outputDirectory)
    : _path(outputDirectory + "/journal.jsonl") {}

WalletLedger::~WalletLedger() {
    // The sink goes before the file is closed, because it holds this ledger and writes to that
    // file.
    WalletJournal::setSink(nullptr);
    if (_file != nullptr) std::fclose(_file);
}

// Must succeed before entries are recorded. An earlier journal at the same path is emptied.
bool WalletLedger::open() {
    _file = std::fopen(_path.c_str(), "w");
    if (_file == nullptr) return false;
    _start = profileBalances();
    // The opening balances are written directly, before the sink is set, with an amount of 0: they
    // belong to _start and must not enter _sum.
    for (const auto& [currency, balance] : _start)
        write({0, "start", currency, 0, balance});
    WalletJournal::setSink([this](const WalletJournal::Entry& entry) {
        _sum[entry.currency] += entry.amount;
        // Only noted here, so that the run goes on and check() reports it later. Entries caused by
        // the guide may go below zero.
        if (entry.balance < 0 && entry.cause != kGuideCause)
            _belowZero.push_back(entry.currency + " " + std::to_string(entry.balance) + " after " +
                                 entry.cause + " at frame " + std::to_string(entry.frame));
        write(entry);
    });
    return true;
}

// One line each, handed to the system at once, so that a killed run leaves whole lines.
void WalletLedger::write(const WalletJournal::Entry& entry) {
    // The ordered kind keeps the keys as listed here; plain json would sort them by name.
    const nlohmann::ordered_json line = {{"frame", entry.frame},
                                         {"cause", entry.cause},
                                         {"currency", entry.currency},
                                         {"amount", entry.amount},
                                         {"balance", entry.balance}};
    std::fprintf(_file, "%s\n", line.dump().c_str());
    std::fflush(_file);
}

// The keys are the journal's own currency names, so that _start, _sum and these balances can be
// matched by name. open() and checkSums() both read the profile through here.
std::map<std::string, long long> WalletLedger::profileBalances() {
    const User& user = *User::Instance();
    std::map<std::string, long long> balances = {{WalletJournal::kChips, user.chips},
                                                 {WalletJournal::kCoins, user.coins},
                                                 {WalletJournal::kExperience, user.levelProcess}};
    for (int id = User::kFirstPropId; id <= User::kLastPropId; ++id)
        balances[WalletJournal::powerUp(id)] = user.getProp(id);
    return balances;
}

// Answers the first problem found. The log is counted last, so warnings raised while the store is
// reopened count too.
std::optional<std::string> WalletLedger::check() {
    if (auto problem = checkSums()) return problem;
    if (!_belowZero.empty()) return "a balance went below zero: " + _belowZero.front();
    if (auto problem = checkStore()) return problem;
    if (fw::Log::warningCount() > 0)
        return "the log holds " + std::to_string(fw::Log::warningCount()) + " warnings";
    return std::nullopt;
}

std::optional<std::string> WalletLedger::checkSums() const {
    for (const auto& [currency, balance] : profileBalances()) {
        const auto start = _start.find(currency);
        const auto sum = _sum.find(currency);
        // A currency without a start or without entries counts as 0 there. Starting at 500 with
        // entries of -100 and +250, the profile must hold 650.
        const long long expected =
            (start == _start.end() ? 0 : start->second) + (sum == _sum.end() ? 0 : sum->second);
        if (balance != expected)
            return currency + " is " + std::to_string(balance) + ", its start and journal say " +
                   std::to_string(expected);
    }
    return std::nullopt;
}

// Written out, the store is opened afresh from its file and read back.
std::optional<std::string> WalletLedger::checkStore() {
    // Flushing comes first, so that values still in memory reach the file before the instance is
    // dropped. Pointers to the earlier store must not be used after this.
    fw::SettingsStore::getInstance()->flush();
    fw::SettingsStore::destroyInstance();
    auto* store = fw::SettingsStore::getInstance();
    const User& user = *User::Instance();
    // The chips are stored under the key "gems". The level is compared here only, as checkSums()
    // does not cover it.
    const std::pair<const char*, long long> stored[] = {{"gems", user.chips},
                                                        {"coins", user.coins},
                                                        {"levelProcess", user.levelProcess},
                                                        {"level", user.level}};
    for (const auto& [key, value] : stored) {
        if (store->getIntegerForKey(key) != value)
            return std::string("the store holds ") + key + " " +
                   std::to_string(store->getIntegerForKey(key)) + ", the profile " +
                   std::to_string(value);
    }
    // The power-ups are kept as one string, so they are compared in the form the profile writes
    // them.
    if (store->getStringForKey("props") != User::formatProps(user.props))
        return "the store's power-ups are \"" + store->getStringForKey("props") +
               "\", the profile's \"" + User::formatProps(user.props) + "\"";
    return std::nullopt;
}

}  // namespace tidewick::host
