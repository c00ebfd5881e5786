// Timed callbacks on the main thread, per target and key, plus a queue that other threads use
// to hand work to the main thread (run at the start of the next frame).
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace fw {

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    // A timer scheduled with this repeat count fires until it is unscheduled.
    static constexpr unsigned kRepeatForever = UINT_MAX;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Fires `callback` first after `delay` seconds, then every `interval` seconds (0: every
    // frame), `repeat` more times after the first (kRepeatForever: until unscheduled). A second
    // schedule with the same target and key replaces the first one's timing.
    void schedule(Callback callback, const void* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(Callback callback, const void* target, float interval, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // A callback run every frame, before the timers; lower priorities run first.
    void scheduleUpdate(Callback callback, const void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);

    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    // Drops every timer, update and queued task now, with what their callbacks hold.
    void clear();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Advances every timer of every running target by dt seconds.
    void update(float dt);

    // Thread-safe: queues `task` to run on the main thread at the start of the next frame.
    void performFunctionInMainThread(std::function<void()> task);
    // Runs every queued task in the order queued; tasks queued meanwhile wait for the next call.
    void runMainThreadQueue();

private:
    struct Timer;
    struct UpdateEntry;

    Timer* findTimer(const void* target, const std::string& key) const;
    void fire(Timer& timer, float dt);
    void advanceTimer(Timer& timer, float dt);
    void purgeRemoved();

    std::vector<std::shared_ptr<Timer>> _timers;
    std::vector<std::shared_ptr<UpdateEntry>> _updates;
    std::unordered_map<const void*, bool> _pausedTargets;
    std::mutex _queueMutex;
    std::vector<std::function<void()>> _mainThreadQueue;
};

}  // namespace fw
