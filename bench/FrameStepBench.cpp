// One frame step of a running scene: a tree of 2,000 nodes with 500 running actions of the kinds
// the game's screens run (turning lights, blinking lamps, wiggles, pulses, fades), timed by the
// virtual clock advanced 1/60 s per step.
#include <benchmark/benchmark.h>

#include "framework/actions/ActionManager.h"
#include "framework/actions/Blink.h"
#include "framework/actions/EaseBackOut.h"
#include "framework/actions/FadeTo.h"
#include "framework/actions/MoveBy.h"
#include "framework/actions/RepeatForever.h"
#include "framework/actions/RotateBy.h"
#include "framework/actions/ScaleTo.h"
#include "framework/actions/Sequence.h"
#include "framework/base/AutoreleasePool.h"
#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/scene/Node.h"
#include "framework/scene/Scene.h"

namespace {

// Builds one tree of grouped leaves, gives looping actions to some of them, and measures main-loop
// steps on a clock that moves only when told to. The tree is built and entered once, outside the
// timed loop, so an iteration is one clock advance and one loop pass. The clock has to be made
// virtual before the scene is built, because building already advances it by a frame.
constexpr int kGroups = 20;
constexpr int kNodesPerGroup = 99;  // 20 groups of 1 + 99 nodes: 2,000 nodes under the scene
constexpr int kActions = 500;
constexpr int64_t kFrameMicros = 16667;

// Picks by remainder, so a running index spreads the kinds evenly: index 7 gives 7 % 5 = 2, the
// pair of moves, and 500 actions make 100 of each kind. The index must not be negative. The pairs
// end where a pass began (+8 then -8), so endless repeating does not make a leaf drift.
fw::Action* loopingAction(int kind) {
    using Make = fw::FiniteTimeAction* (*)();
    static const Make kinds[] = {
        [] { return static_cast<fw::FiniteTimeAction*>(fw::RotateBy::create(1.0f, 180)); },
        [] { return static_cast<fw::FiniteTimeAction*>(fw::Blink::create(20.0f, 30)); },
        [] {
            return static_cast<fw::FiniteTimeAction*>(fw::Sequence::create(
                fw::MoveBy::create(0.5f, {8, 0}), fw::MoveBy::create(0.5f, {-8, 0})));
        },
        [] {
            return static_cast<fw::FiniteTimeAction*>(
                fw::Sequence::create(fw::EaseBackOut::create(fw::ScaleTo::create(0.5f, 1.2f)),
                                     fw::ScaleTo::create(0.5f, 1.0f)));
        },
        [] {
            return static_cast<fw::FiniteTimeAction*>(
                fw::Sequence::create(fw::FadeTo::create(0.7f, 80), fw::FadeTo::create(0.7f, 255)));
        },
    };
    return fw::RepeatForever::create(kinds[kind % std::size(kinds)]());
}

// Counts the node itself as well as everything below it, so the caller takes one off to leave out
// the scene.
size_t countNodes(const fw::Node* node) {
    size_t count = 1;
    for (const fw::Node* child : node->getChildren())
        count += countNodes(child);
    return count;
}

// Builds the scene, runs it and steps one frame so that it has entered.
void buildRunningScene() {
    fw::Scene* scene = fw::Scene::create();
    int actions = 0;
    for (int g = 0; g < kGroups; ++g) {
        fw::Node* group = fw::Node::create();
        scene->addChild(group, g);
        for (int i = 0; i < kNodesPerGroup; ++i) {
            fw::Node* leaf = fw::Node::create();
            leaf->setPosition(static_cast<float>(i * 10), static_cast<float>(g * 30));
            // The z-orders cycle through 0, 1 and 2, so siblings are not added in their drawing
            // order.
            group->addChild(leaf, i % 3);
            // A group's 99 leaves are a multiple of 3, so each group offers 33 places, 660 in all.
            // The cap is reached early: groups 0 to 14 take 495 actions, group 15 takes the last
            // five, and the later groups stand still.
            if ((g * kNodesPerGroup + i) % 3 == 0 && actions < kActions) {
                leaf->runAction(loopingAction(actions++));
            }
        }
    }
    fw::Director::getInstance()->runWithScene(scene);
    fw::Clock::advanceMicros(kFrameMicros);
    fw::Director::getInstance()->mainLoop();
}

void BM_FrameStep(benchmark::State& state) {
    fw::Clock::useVirtual(1767225600LL * 1000000);
    buildRunningScene();
    fw::Director* director = fw::Director::getInstance();
    for (auto _ : state) {
        fw::Clock::advanceMicros(kFrameMicros);
        director->mainLoop();
    }
    // Both counters are read from the director, so they have to be taken before it is destroyed.
    state.counters["nodes"] = static_cast<double>(countNodes(director->getRunningScene()) - 1);
    state.counters["actions"] =
        static_cast<double>(director->getActionManager()->getNumberOfRunningActions());
    fw::Director::destroyInstance();
    fw::AutoreleasePool::getInstance().clear();
    fw::Clock::useWall();
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
