// Timed callbacks on the main thread, and the queue other threads use to reach it.
#include "framework/base/Scheduler.h"

#include <algorithm>

namespace fw {
namespace {

// Slack for frame times that do not add up exactly in floating point (15 frames of 1/60 s
// must reach a quarter of a second).
constexpr float kTimeSlack = 1e-4f;

}  // namespace

// One callback with its timing. Unscheduling only sets removed, because it may happen inside a
// callback while update is walking the entries; lookups skip such timers and purgeRemoved erases
// them at the end of update. The elapsed time keeps the remainder after a firing, so a timer does
// not drift.
struct Scheduler::Timer {
    Callback callback;
    const void* target = nullptr;
    std::string key;
    float interval = 0;
    float delay = 0;
    unsigned repeat = 0;
    unsigned timesFired = 0;
    float elapsed = 0;
    bool removed = false;
};

struct Scheduler::UpdateEntry {
    Callback callback;
    const void* target = nullptr;
    int priority = 0;
    bool removed = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback || target == nullptr) return;
    // Only a target's first entry decides whether it starts paused. Later calls keep the known
    // state, so a timer added to a paused target waits even when paused is false.
    if (!_pausedTargets.contains(target)) _pausedTargets[target] = paused;
    // Elapsed time and the count of firings carry over: a timer 0.6 s into an interval of 1 s,
    // rescheduled to 0.5 s without delay, fires at its next advance.
    if (Timer* existing = findTimer(target, key)) {
        existing->interval = std::max(0.0f, interval);
        existing->repeat = repeat;
        existing->delay = std::max(0.0f, delay);
        existing->callback = std::move(callback);
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    _timers.push_back(std::move(timer));
}

void Scheduler::schedule(Callback callback, const void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
}

Scheduler::Timer* Scheduler::findTimer(const void* target, const std::string& key) const {
    for (const auto& timer : _timers) {
        if (!timer->removed && timer->target == target && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* timer = findTimer(target, key)) timer->removed = true;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::scheduleUpdate(Callback callback, const void* target, int priority, bool paused) {
    if (!callback || target == nullptr) return;
    // Marks any earlier entry, so that a target has at most one live update.
    unscheduleUpdate(target);
    if (!_pausedTargets.contains(target)) _pausedTargets[target] = paused;
    auto entry = std::make_shared<UpdateEntry>();
    entry->callback = std::move(callback);
    entry->target = target;
    entry->priority = priority;
    // The upper bound lies behind entries of equal priority, so those run in the order they were
    // scheduled.
    const auto at = std::upper_bound(
        _updates.begin(), _updates.end(), priority,
        [](int p, const std::shared_ptr<UpdateEntry>& e) { return p < e->priority; });
    _updates.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto& entry : _updates) {
        if (entry->target == target) entry->removed = true;
    }
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& timer : _timers) {
        if (timer->target == target) timer->removed = true;
    }
    unscheduleUpdate(target);
    // With the state forgotten, the paused argument of the target's next schedule counts again.
    _pausedTargets.erase(target);
}

void Scheduler::unscheduleAll() {
    for (auto& timer : _timers)
        timer->removed = true;
    for (auto& entry : _updates)
        entry->removed = true;
    _pausedTargets.clear();
}

void Scheduler::clear() {
    // Moved out first: a callback's captures may unschedule on this scheduler as they go.
    auto timers = std::move(_timers);
    auto updates = std::move(_updates);
    // Filled under the lock but destroyed after it is released, because a capture's destructor may
    // queue a task and need the same mutex.
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(_queueMutex);
        tasks.swap(_mainThreadQueue);
    }
    _pausedTargets.clear();
}

void Scheduler::pauseTarget(const void* target) {
    _pausedTargets[target] = true;
}

void Scheduler::resumeTarget(const void* target) {
    _pausedTargets[target] = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    const auto found = _pausedTargets.find(target);
    // A target with no entry counts as running.
    return found != _pausedTargets.end() && found->second;
}

void Scheduler::fire(Timer& timer, float dt) {
    ++timer.timesFired;
    // The first firing is not a repeat: with repeat 2 the third firing is the last, as 3 > 2.
    const bool last = timer.repeat != kRepeatForever && timer.timesFired > timer.repeat;
    // Set before the callback runs, so that a callback scheduling the same key gets a new timer
    // instead of changing this finished one.
    if (last) timer.removed = true;
    // The callback may unschedule or reschedule; a copy keeps it alive while it runs.
    Callback callback = timer.callback;
    callback(dt);
}

void Scheduler::advanceTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    // A delay stands in for the interval before the first firing; without one, that firing comes
    // after a full interval. With a delay of 1 s and frames of 0.4 s, the third frame fires with
    // 1.2 and carries 0.2 over.
    if (timer.timesFired == 0 && timer.delay > 0) {
        if (timer.elapsed + kTimeSlack < timer.delay) return;
        const float waited = timer.elapsed;
        timer.elapsed -= timer.delay;
        fire(timer, waited);
        return;
    }
    // An interval of 0 fires once per frame and passes all the time gathered since the last
    // firing.
    if (timer.interval <= 0) {
        fire(timer, timer.elapsed);
        timer.elapsed = 0;
        return;
    }
    // Catches up after a long frame: an interval of 0.1 s and a frame of 0.35 s give three
    // firings, each passed 0.1, and leave 0.05. The removed test ends this when the callback
    // unschedules the timer or the last repeat has fired.
    while (!timer.removed && timer.elapsed + kTimeSlack >= timer.interval) {
        timer.elapsed -= timer.interval;
        fire(timer, timer.interval);
    }
}

// Walks copies of the lists, so callbacks may schedule and unschedule freely; the shared pointers
// keep entries alive, and the removed flag is read just before each call. An update added by a
// callback waits for the next frame, but a timer added by an update callback is in the later copy
// and advances in this one.
void Scheduler::update(float dt) {
    const auto updates = _updates;
    for (const auto& entry : updates) {
        if (!entry->removed && !isTargetPaused(entry->target)) entry->callback(dt);
    }
    const auto timers = _timers;
    for (const auto& timer : timers) {
        if (!timer->removed && !isTargetPaused(timer->target)) advanceTimer(*timer, dt);
    }
    purgeRemoved();
}

void Scheduler::purgeRemoved() {
    std::erase_if(_timers, [](const auto& timer) { return timer->removed; });
    std::erase_if(_updates, [](const auto& entry) { return entry->removed; });
}

void Scheduler::performFunctionInMainThread(std::function<void()> task) {
    std::lock_guard lock(_queueMutex);
    _mainThreadQueue.push_back(std::move(task));
}

void Scheduler::runMainThreadQueue() {
    std::vector<std::function<void()>> tasks;
    {
        // The lock covers only the swap, so a task can queue another without locking the mutex
        // twice, and other threads need not wait while tasks run.
        std::lock_guard lock(_queueMutex);
        tasks.swap(_mainThreadQueue);
    }
    for (auto& task : tasks)
        task();
}

}  // namespace fw
