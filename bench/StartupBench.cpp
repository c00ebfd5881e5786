// Start-up, headless, as a scripted run makes it: from launching the game through the loading
// scene and its animation on the virtual clock (frames stepped, none drawn) to the first frame of
// the map drawn by the offscreen renderer and written as PNG; against a bare SDL2 start of the
// same renderer that clears, presents and writes its frame.
#include <SDL.h>
#include <SDL_image.h>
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
#include "framework/render/SceneRenderer.h"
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
        fw::Director::getInstance()->setFrameDrawer(nullptr);
        fw::FrameStepper stepper;
        while (!mapIsShown() && stepper.framesStepped() < 60 * 30)
            stepper.stepFrames(1);
        fw::SceneRenderer::drawScene(fw::Director::getInstance()->getRunningScene(),
                                     fw::Renderer::current());
        tidewick::HeadlessRun::writeShot(data.path() + "/map.png");
        frames = static_cast<int>(stepper.framesStepped());
        state.PauseTiming();
        shutDown();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(StartUpToTheFirstFrameOfTheMap)->Unit(benchmark::kMillisecond)->Iterations(5);

void BareSdlStartPresentAndPng(benchmark::State& state) {
    fwtest::TempDirectory scratch;
    const std::string path = scratch.path() + "/frame.png";
    for (auto _ : state) {
        SDL_Surface* frame =
            SDL_CreateRGBSurfaceWithFormat(0, 1334, 750, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
        SDL_SetRenderDrawColor(renderer, 0x0d, 0x3b, 0x66, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        IMG_SavePNG(frame, path.c_str());
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(frame);
    }
}
BENCHMARK(BareSdlStartPresentAndPng)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
