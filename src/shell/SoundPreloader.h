// Loads the game's sound effects ahead of their first use on a worker thread of its own, so the
// loading animation is not held up. Nobody waits for a worker or hears when it ends; shutdown
// stops every worker before the sound player goes away, so a run may end while one is busy.
#pragma once

#include <functional>
#include <string>
#include <vector>

class SoundPreloader {
public:
    using Preload = std::function<void(const std::string& effect)>;

    // Every effect the game plays, in the order they are loaded: the common ones first, then
    // by file name (the 75 ball call-outs among them).
    static const std::vector<std::string>& effectNames();

    // Starts a detached worker that hands each name, in order, to `preload`, then ends.
    static void start(std::vector<std::string> names, Preload preload);
    // Stops every worker started so far: waits for a preload in progress to finish, and no
    // worker calls its preload afterwards. Called at shutdown, before the sound player is freed.
    static void shutDown();
    // True while a started worker has not yet ended.
    static bool isRunning();
};
