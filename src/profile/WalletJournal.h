// The record of every change of the player's wallet: chips, coins, experience and each
// power-up, with the change's cause (a short fixed name: "bet", "round award", "purchase"...),
// its amount and the balance after it. The profile reports each change here; a host that keeps
// a journal (scripted runs) installs a sink, otherwise nothing is kept.
#pragma once

#include <functional>
#include <string>

class WalletJournal {
public:
    // The journal's names of the currencies; a power-up is "power-up " and its id.
    static constexpr const char* kChips = "chips";
    static constexpr const char* kCoins = "coins";
    static constexpr const char* kExperience = "experience";
    static std::string powerUp(int id) { return "power-up " + std::to_string(id); }

    struct Entry {
        unsigned long frame = 0;
        std::string cause;
        std::string currency;
        long long amount = 0;
        long long balance = 0;
    };
    using Sink = std::function<void(const Entry&)>;

    WalletJournal() = delete;
    // nullptr stops keeping the journal.
    static void setSink(Sink sink);
    // A change of `amount` that left `balance`, at the current frame; nothing for no change.
    static void record(const std::string& cause, const std::string& currency, long long amount,
                       long long balance);
};
