// The script commands of long runs: "play-session ROUNDS" plays that many rounds through the
// screens by the session player, its choices drawn from the run's seed, then checks that the
// wallet adds up; "memory NAME" writes NAME.json with the process's peak and current resident
// size and its heap in use.
#pragma once

#include <cstdint>
#include <string>

namespace tidewick::host {

class ScriptRunner;
class WalletLedger;

class SessionScriptCommands {
public:
    static void registerWith(ScriptRunner& runner, uint64_t seed, std::string outputDirectory,
                             WalletLedger& ledger);
};

}  // namespace tidewick::host
