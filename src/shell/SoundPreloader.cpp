// The effect list and the detached preloading workers with their shutdown gate.
#include "shell/SoundPreloader.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace {

// One entry of the effect list: a plain name, or a ball call-out run ("b" 10..15 -> "b10.mp3").
struct EffectRun {
    const char* name;
    int first = 0;
    int last = -1;
};

constexpr EffectRun kEffectRuns[] = {
    {"321go"},       {"b1"},         {"click"},       {"collect_now"}, {"close_menu"},
    {"b", 10, 15},   {"b", 2, 9},    {"bad_bingo"},   {"bad_daub"},    {"bingo"},
    {"bingo2"},      {"bingo3"},     {"bingo4"},      {"bonus_get"},   {"card_flip"},
    {"cooldown"},    {"daub_chest"}, {"daub_coin"},   {"daub_events"}, {"daub_wrong"},
    {"daub_xp"},     {"daub"},       {"draw_change"}, {"g", 46, 60},   {"gem_move"},
    {"i", 16, 30},   {"last10_1"},   {"last10_2"},    {"last15"},      {"level_up"},
    {"n", 31, 45},   {"next_ball"},  {"o", 61, 75},   {"open_chest"},  {"powerup_charge"},
    {"powerup_use"}, {"ready_go"},
};

std::vector<std::string> expandEffectRuns() {
    std::vector<std::string> names;
    for (const EffectRun& run : kEffectRuns) {
        if (run.first > run.last) names.push_back(std::string(run.name) + ".mp3");
        for (int n = run.first; n <= run.last; ++n)
            names.push_back(run.name + std::to_string(n) + ".mp3");
    }
    return names;
}

// Shared by the workers and shutdown. A worker holds the lock while it preloads and, holding
// it, checks the generation it was started in before each name; shutdown first moves the
// generation on, then takes the lock once, which waits for a preload in progress. So no
// preload starts after shutdown has returned. Never freed, so a worker still ending while the
// process exits finds it intact.
struct Gate {
    std::mutex mutex;
    std::atomic<unsigned> generation = 0;
    int running = 0;
};

Gate& gate() {
    static Gate* instance = new Gate();
    return *instance;
}

void preloadAll(unsigned generation, const std::vector<std::string>& names,
                const SoundPreloader::Preload& preload) {
    Gate& shared = gate();
    for (const std::string& name : names) {
        std::lock_guard lock(shared.mutex);
        if (shared.generation != generation) break;
        preload(name);
    }
    std::lock_guard lock(shared.mutex);
    --shared.running;
}

}  // namespace

const std::vector<std::string>& SoundPreloader::effectNames() {
    static const std::vector<std::string> names = expandEffectRuns();
    return names;
}

void SoundPreloader::start(std::vector<std::string> names, Preload preload) {
    Gate& shared = gate();
    unsigned generation = 0;
    {
        std::lock_guard lock(shared.mutex);
        generation = shared.generation;
        ++shared.running;
    }
    std::thread(preloadAll, generation, std::move(names), std::move(preload)).detach();
}

void SoundPreloader::shutDown() {
    Gate& shared = gate();
    ++shared.generation;
    std::lock_guard waitForPreloadInProgress(shared.mutex);
}

bool SoundPreloader::isRunning() {
    Gate& shared = gate();
    std::lock_guard lock(shared.mutex);
    return shared.running > 0;
}
