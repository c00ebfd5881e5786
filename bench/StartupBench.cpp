// Start-up, headless: from launching the game to the first frame of the map drawn by the
// offscreen renderer, through the loading scene and its animation on the virtual clock.
#include <benchmark/benchmark.h>

#include <memory>

#include "desktop/HeadlessRun.h"
#include "engine/GameDataManager.h"
#include "framework/base/AutoreleasePool.h"
#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/base/FrameStepper.h"
#include "framework/platform/AudioEngine.h"
#include "framework/platform/DataDirectory.h"
#include "framework/platform/HttpClient.h"
#include "framework/platform/SettingsStore.h"
#include "framework/render/Renderer.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/ResourceCaches.h"
#include "framework/scene/Scene.h"
#include "profile/User.h"
#include "scenes/map/ChooseMissionScene.h"
#include "scenes/map/GuideManager.h"
#include "shell/AppDelegate.h"
#include "shell/SoundPreloader.h"
#include "support/TempDirectory.h"

namespace {

// Whether the running scene shows the map (it arrives wrapped in its transition's grid).
bool mapIsShown() {
    fw::Scene* scene = fw::Director::getInstance()->getRunningScene();
    std::vector<fw::Node*> drawn;
    if (scene != nullptr) fw::Node::collectInDrawOrder(scene, drawn);
    for (fw::Node* node : drawn) {
        if (dynamic_cast<ChooseMissionScene*>(node) != nullptr) return true;
    }
    return false;
}

void shutDown() {
    SoundPreloader::shutDown();
    GuideManager::destroyInstance();
    GameDataManager::destroyInstance();
    User::destroyInstance();
    fw::HttpClient::destroyInstance();
    fw::Director::destroyInstance();
    fw::ResourceCaches::destroyAll();
    fw::Renderer::uninstall();
    fw::SettingsStore::destroyInstance();
    fw::AudioEngine::destroyInstance();
    fw::FileUtils::destroyInstance();
    fw::AutoreleasePool::getInstance().clear();
}

void StartUpToTheFirstFrameOfTheMap(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        fwtest::TempDirectory data;
        fw::DataDirectory::set(data.path());
        fw::Clock::useVirtual(1767225600LL * 1000000);
        fw::AudioEngine::useBackend("silent");
        fw::FileUtils::getInstance()->setDefaultResourceRoot(std::string(TIDEWICK_BINARY_DIR) +
                                                             "/res");
        AppDelegate game;
        game.initGLContextAttrs();
        tidewick::HeadlessRun::prepare();
        game.applicationDidFinishLaunching();
        fw::FrameStepper stepper;
        while (!mapIsShown() && stepper.framesStepped() < 60 * 30)
            stepper.stepFrames(1);
        frames = static_cast<int>(stepper.framesStepped());
        state.PauseTiming();
        shutDown();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(StartUpToTheFirstFrameOfTheMap)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
