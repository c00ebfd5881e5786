// One custom event dispatched to 50 listeners, as the game's notices reach every open screen.
#include <benchmark/benchmark.h>

#include "framework/base/AutoreleasePool.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"

namespace {

// Registers the listeners once, then times the dispatch alone; every listener adds to one shared
// counter.
constexpr int kListeners = 50;

void BM_CustomEventTo50Listeners(benchmark::State& state) {
    fw::EventDispatcher* dispatcher = fw::Director::getInstance()->getEventDispatcher();
    long heard = 0;
    for (int i = 0; i < kListeners; ++i) {
        // The lambda holds a reference to the local counter, so none of these listeners may be
        // called once this function has returned.
        dispatcher->addCustomEventListener("updateChips", [&heard](fw::EventCustom*) { ++heard; });
    }
    for (auto _ : state) {
        dispatcher->dispatchCustomEvent("updateChips");
        benchmark::DoNotOptimize(heard);
    }
    state.counters["listeners"] = kListeners;
    fw::Director::destroyInstance();
    fw::AutoreleasePool::getInstance().clear();
}
BENCHMARK(BM_CustomEventTo50Listeners);

}  // namespace
