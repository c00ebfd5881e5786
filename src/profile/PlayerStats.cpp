// The statistics' counters: loading and saving under the "stats" keys, and counting.
#include "profile/PlayerStats.h"

#include <string_view>
#include <variant>

#include "framework/base/CheckedNumber.h"
#include "framework/platform/SettingsStore.h"
#include "profile/WalletJournal.h"

namespace {

// The counters kept under one key each.
struct Counter {
    const char* key;
    // Pointing at the member lets load and save walk the same table, so a new integer counter
    // needs only a row here.
    int PlayerStats::*field;
};
constexpr Counter kCounters[] = {
    {"statsRounds", &PlayerStats::rounds},
    {"statsCards", &PlayerStats::cards},
    {"statsBingos", &PlayerStats::bingos},
    {"statsFirstBingoRounds", &PlayerStats::firstBingoRounds},
    {"statsFirstBingoBalls", &PlayerStats::firstBingoBalls},
    {"statsExpectedRounds", &PlayerStats::expectedRounds},
};
// Kept out of the table because it is a double and the table's fields are ints.
constexpr const char* kExpectedBallsKey = "statsExpectedBalls";

// The per-cause keys: "statsChipsWon:round award", "statsCoinsSpent:time offer", ...
struct FlowKey {
    const char* prefix;
    PlayerStats::Flows PlayerStats::*flows;
    // `flows` picks the currency's map and `side` the won or spent half, so four rows cover every
    // per-cause key.
    int PlayerStats::Flow::*side;
};
constexpr FlowKey kFlowKeys[] = {
    {"statsChipsWon:", &PlayerStats::chips, &PlayerStats::Flow::won},
    {"statsChipsSpent:", &PlayerStats::chips, &PlayerStats::Flow::spent},
    {"statsCoinsWon:", &PlayerStats::coins, &PlayerStats::Flow::won},
    {"statsCoinsSpent:", &PlayerStats::coins, &PlayerStats::Flow::spent},
};

// Taking the sum as a double avoids integer division: 3 bingos on 12 cards give 0.25. A count of 0
// gives 0 instead of dividing by it.
double mean(double sum, int count) {
    return count > 0 ? sum / count : 0;
}

}  // namespace

void PlayerStats::load(const fw::SettingsStore& store) {
    for (const Counter& counter : kCounters)
        this->*counter.field = store.getIntegerForKey(counter.key, 0);
    expectedBalls = store.getDoubleForKey(kExpectedBallsKey, 0);
    // Causes exist only as keys in the store, so entries from an earlier load would survive if the
    // maps were not emptied.
    chips.clear();
    coins.clear();
    store.forEachValue([this](const std::string& key, const fw::SettingsStore::StoredValue& value) {
        // Values stored with another type are passed over, even under a matching key.
        const auto* amount = std::get_if<int64_t>(&value);
        if (amount == nullptr) return;
        for (const FlowKey& flow : kFlowKeys) {
            const std::string_view prefix = flow.prefix;
            // The size check demands a cause after the prefix. "statsChipsWon:round award" sets
            // chips["round award"].won, and an amount too large for an int is clamped.
            if (key.size() > prefix.size() && key.starts_with(prefix))
                (this->*flow.flows)[key.substr(prefix.size())].*flow.side = fw::saturate(*amount);
        }
    });
}

// Writes but erases nothing: a cause already in the store and absent from the maps keeps its old
// key.
void PlayerStats::save(fw::SettingsStore& store) const {
    for (const Counter& counter : kCounters)
        store.setIntegerForKey(counter.key, this->*counter.field);
    store.setDoubleForKey(kExpectedBallsKey, expectedBalls);
    for (const FlowKey& flow : kFlowKeys) {
        // A side never falls back to 0, so a side still at 0 needs no key.
        for (const auto& [cause, amounts] : this->*flow.flows)
            if (amounts.*flow.side != 0)
                store.setIntegerForKey(flow.prefix + cause, amounts.*flow.side);
    }
}

void PlayerStats::countWallet(const std::string& currency, const std::string& cause,
                              long long amount) {
    Flows* flows = currency == WalletJournal::kChips   ? &chips
                   : currency == WalletJournal::kCoins ? &coins
                                                       : nullptr;
    // Returning before the map is touched keeps a zero change from creating an empty entry for its
    // cause.
    if (flows == nullptr || amount == 0) return;
    Flow& flow = (*flows)[cause];
    // The sign picks the side and both sides hold positive totals: -5000 coins adds 5000 to
    // `spent`. Totals stop at the int limit instead of wrapping.
    int& side = amount > 0 ? flow.won : flow.spent;
    side = fw::saturatingAdd(side, fw::saturate(amount > 0 ? amount : -amount));
}

// Each early return narrows what is counted: every round adds to the totals, only those with a
// bingo to the first-bingo pair, and only those with a known mean to the expected pair. So
// expectedRounds grows only when firstBingoRounds is counted too.
void PlayerStats::countRound(int roundCards, int roundBingos, int ballsToFirstBingo,
                             double expectedForRound) {
    rounds = fw::saturatingAdd(rounds, 1);
    cards = fw::saturatingAdd(cards, roundCards);
    bingos = fw::saturatingAdd(bingos, roundBingos);
    if (ballsToFirstBingo < 0) return;
    firstBingoRounds = fw::saturatingAdd(firstBingoRounds, 1);
    firstBingoBalls = fw::saturatingAdd(firstBingoBalls, ballsToFirstBingo);
    if (expectedForRound < 0) return;
    expectedRounds = fw::saturatingAdd(expectedRounds, 1);
    expectedBalls += expectedForRound;
}

double PlayerStats::bingosPerCard() const {
    return mean(bingos, cards);
}

double PlayerStats::meanBallsToFirstBingo() const {
    return mean(firstBingoBalls, firstBingoRounds);
}

// Divides by expectedRounds, not firstBingoRounds, so rounds the odds table does not know cannot
// pull the mean down.
double PlayerStats::expectedBallsToFirstBingo() const {
    return mean(expectedBalls, expectedRounds);
}
