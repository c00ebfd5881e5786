// The play screen: redrawing one card after a tap and the offscreen render of a frame mid-round
// (a real round from the built assets, on the virtual clock, kept from running out), and a whole
// six-card round played through taps as a player would, first bingo included, every frame drawn
// with the software renderer, its update, draw-command building and rasterising timed apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "config/XmlParser.h"
#include "desktop/RoundAutoplayer.h"
#include "engine/GameDataManager.h"
#include "framework/actions/ActionManager.h"
#include "framework/base/AutoreleasePool.h"
#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/base/FrameStepper.h"
#include "framework/base/InputQueue.h"
#include "framework/platform/AudioEngine.h"
#include "framework/platform/DataDirectory.h"
#include "framework/platform/SettingsStore.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"
#include "framework/render/sdl/SdlRenderer.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/ResourceCaches.h"
#include "framework/scene/Scene.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "scenes/map/GuideManager.h"
#include "scenes/play/CheckerDrawer.h"
#include "scenes/play/PlayGameScene.h"
#include "scenes/play/TimeOfferPopup.h"
#include "support/TempDirectory.h"

namespace {

constexpr int64_t kFrameMicros = 16667;

// The game's surroundings for a round: scratch data, silent audio, the built assets, the
// offscreen renderer and the chapters, torn down afterwards.
class PlayStage {
public:
    PlayStage() {
        fw::Clock::useVirtual(1767225600LL * 1000000);
        fw::DataDirectory::set(_data.path());
        fw::AudioEngine::useBackend("silent");
        auto* files = fw::FileUtils::getInstance();
        files->setDefaultResourceRoot(std::string(TIDEWICK_BINARY_DIR) + "/res");
        for (const char* path : {"res/", "config/", "sound/"})
            files->addSearchPath(path, true);
        fw::RendererOptions options;
        options.designSize = fw::Size(1334, 750);
        options.pixelWidth = 1334;
        options.pixelHeight = 750;
        fw::Renderer::install(fw::Renderer::create("software", options));
        XmlParser::createWithFile("chapter.xml");
        User::Instance()->guideIndex = GuideManager::kGuideOverIndex;  // a player past the guide
    }
    ~PlayStage() {
        GuideManager::destroyInstance();
        GameDataManager::destroyInstance();
        User::destroyInstance();
        fw::SettingsStore::destroyInstance();
        fw::AudioEngine::destroyInstance();
        fw::Director::destroyInstance();
        fw::ResourceCaches::destroyAll();
        fw::Renderer::uninstall();
        fw::FileUtils::destroyInstance();
        fw::AutoreleasePool::getInstance().clear();
        fw::DataDirectory::set("");
        fw::Clock::useWall();
    }

private:
    fwtest::TempDirectory _data;
};

// A six-card round on screen, past its count-down, with a few balls daubed.
class RoundOnScreen {
public:
    RoundOnScreen() { startRound(); }
    void step() {
        fw::Clock::advanceMicros(kFrameMicros);
        fw::Director::getInstance()->mainLoop();
    }
    // Keeps the round's clock well away from its end.
    void keepRunning() {
        GameDataManager* engine = GameDataManager::getInstance();
        if (!engine->isPaused) engine->gameEndTime = StringKit::getcurrentTimeSceconds() + 100;
    }
    // Queues the tap a player would make now; the next step delivers it.
    void tapLikeAPlayer() {
        GameDataManager* engine = GameDataManager::getInstance();
        if (!engine->currentBall || engine->isPaused) return;
        fw::Vec2 point = centreOf(play->child(PlayGameScene::kNextButton));
        const int first = (play->shownPage() - 1) * 2;
        for (int i = first * 25; i < std::min(engine->ballNum, (first + 2) * 25); ++i) {
            const BingoBall& cell = *engine->checkerBalls[i];
            if (cell.isDaubed || !cell.sameNumberAs(*engine->currentBall)) continue;
            point =
                play->cardPlace(i / 25)->convertToWorldSpace(CheckerDrawer::cellPosition(i % 25));
            break;
        }
        if (point == centreOf(play->child(PlayGameScene::kNextButton)) &&
            engine->hasBallInChecker())
            point = centreOf(play->child(PlayGameScene::kPageButton));
        auto* input = fw::Director::getInstance()->getInputQueue();
        input->pushTouch(0, fw::EventTouch::Phase::Began, point);
        input->pushTouch(0, fw::EventTouch::Phase::Ended, point);
    }
    PlayGameScene* play = nullptr;

private:
    static fw::Vec2 centreOf(fw::Node* node) {
        const fw::Rect box = node->getWorldBoundingBox();
        return fw::Vec2(box.getMidX(), box.getMidY());
    }
    void startRound() {
        GameDataManager* engine = GameDataManager::getInstance();
        ChapterData* chapter = engine->chapterList[0];
        engine->setChapterData(chapter);
        engine->setBet(1);
        engine->setBallNum(6);
        fw::Scene* scene = fw::Scene::create();
        play = PlayGameScene::create();
        scene->addChild(play);
        play->setChapterData(chapter);
        fw::Director::getInstance()->runWithScene(scene);
        for (int frame = 0; frame < 8 * 60; ++frame)
            step();
        daubSomeBalls(engine);
    }
    void daubSomeBalls(GameDataManager* engine) {
        for (int ball = 0; ball < 12; ++ball) {
            if (!engine->currentBall) return;
            for (int i = 0; i < 50; ++i) {
                if (engine->checkerBalls[i]->sameNumberAs(*engine->currentBall))
                    engine->checkBall(i);
            }
            engine->nextBall();
            play->updateCheckerBorder();
            for (int frame = 0; frame < 40; ++frame)
                step();
        }
    }
    PlayStage _stage;
};

void BM_CardRedrawAfterTap(benchmark::State& state) {
    RoundOnScreen round;
    for (auto _ : state) {
        round.play->updateCheckerBorder(0);
        fw::AutoreleasePool::getInstance().clear();
    }
}
BENCHMARK(BM_CardRedrawAfterTap)->Unit(benchmark::kMicrosecond);

// Median, 99th percentile and worst of a list of times, in microseconds.
void reportTimes(benchmark::State& state, const std::string& name, std::vector<double> micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    const auto at = [&micros](double share) {
        return micros[std::min(micros.size() - 1, static_cast<size_t>(share * micros.size()))];
    };
    state.counters[name + "_median_us"] = at(0.5);
    state.counters[name + "_p99_us"] = at(0.99);
    state.counters[name + "_max_us"] = micros.back();
}

// Times one frame's three parts: the frame step up to the drawing, building the draw commands,
// rasterising them. With TIDEWICK_SLOW_FRAME_US set, each frame whose update and building took
// longer is printed, to look it up with a profiler.
class FrameTimer {
public:
    using Clock = std::chrono::steady_clock;
    FrameTimer() {
        if (const char* slow = std::getenv("TIDEWICK_SLOW_FRAME_US")) _slowMicros = std::atof(slow);
    }
    void frameStarts() { _start = Clock::now(); }
    void draw(fw::Scene* scene) {
        fw::Renderer& renderer = fw::Renderer::current();
        const Clock::time_point drawing = Clock::now();
        fw::SceneRenderer::buildFrame(scene, renderer);
        const Clock::time_point built = Clock::now();
        renderer.endFrame();
        const Clock::time_point done = Clock::now();
        update.push_back(micros(_start, drawing));
        building.push_back(micros(drawing, built));
        rasterising.push_back(micros(built, done));
        updateAndBuilding.push_back(micros(_start, built));
        if (_slowMicros > 0 && updateAndBuilding.back() > _slowMicros) {
            std::fprintf(stderr, "frame %zu: update %.0f us, build %.0f us (at %.6f s)\n",
                         updateAndBuilding.size(), update.back(), building.back(),
                         std::chrono::duration<double>(_start.time_since_epoch()).count());
        }
    }
    std::vector<double> update, building, rasterising, updateAndBuilding;

private:
    static double micros(Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::micro>(to - from).count();
    }
    Clock::time_point _start;
    double _slowMicros = 0;
};

constexpr int64_t kLongestRoundFrames = 600 * 60;

bool roundHasEnded() {
    PlayGameScene* play = tidewick::host::RoundAutoplayer::findPlayLayer();
    if (play == nullptr) return true;
    const auto& children = play->getChildren();
    return std::any_of(children.begin(), children.end(), [](fw::Node* child) {
        return dynamic_cast<TimeOfferPopup*>(child) != nullptr;
    });
}

// One whole six-card round from the first frame of the screen's transition to the first frame of
// the result screen's (or the time offer), played through taps; a fresh round each iteration.
// Building the screen happens before, in the frame of the bet screen that opens it: timed apart.
void BM_SixCardWholeRound(benchmark::State& state) {
    FrameTimer timer;
    std::vector<double> buildingScreen;
    int bingos = 0;
    for (auto _ : state) {
        PlayStage stage;
        static_cast<fw::SdlRenderer&>(fw::Renderer::current()).setRecordsFrames(true);
        fw::Director* director = fw::Director::getInstance();
        director->setFrameDrawer([&timer](fw::Scene* scene) { timer.draw(scene); });
        GameDataManager* engine = GameDataManager::getInstance();
        ChapterData* chapter = engine->chapterList[0];
        engine->setChapterData(chapter);
        engine->setBet(1);
        engine->setBallNum(6);
        const auto building = std::chrono::steady_clock::now();
        fw::Scene* screen = PlayGameScene::createScene(chapter);
        buildingScreen.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - building)
                .count());
        director->runWithScene(screen);
        fw::FrameStepper stepper;
        stepper.setBeforeEachFrame([&timer] { timer.frameStarts(); });
        using tidewick::host::RoundAutoplayer;
        while (RoundAutoplayer::findPlayLayer() == nullptr && stepper.framesStepped() < 600)
            stepper.stepFrames(1);
        // To the end of the round's clock (its extra-time offer) or of the round.
        RoundAutoplayer player(stepper);
        while (stepper.framesStepped() < kLongestRoundFrames && !roundHasEnded())
            player.play(1, RoundAutoplayer::Moment::kRoundOver);
        for (int bingo : engine->checkerBingos)
            bingos += bingo;
    }
    reportTimes(state, "update", timer.update);
    reportTimes(state, "build", timer.building);
    reportTimes(state, "raster", timer.rasterising);
    reportTimes(state, "update_build", timer.updateAndBuilding);
    reportTimes(state, "building_screen", buildingScreen);
    state.counters["frames"] = static_cast<double>(timer.update.size());
    // Which frame was the worst (1 = the transition's first), to look it up.
    const auto worst =
        std::max_element(timer.updateAndBuilding.begin(), timer.updateAndBuilding.end());
    state.counters["worst_frame"] =
        static_cast<double>(worst - timer.updateAndBuilding.begin() + 1);
    state.counters["bingos"] = bingos;
}
BENCHMARK(BM_SixCardWholeRound)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SixCardFrameRender(benchmark::State& state) {
    RoundOnScreen round;
    fw::Scene* scene = fw::Director::getInstance()->getRunningScene();
    for (auto _ : state)
        fw::SceneRenderer::drawScene(scene, fw::Renderer::current());
}
BENCHMARK(BM_SixCardFrameRender)->Unit(benchmark::kMillisecond);

}  // namespace
