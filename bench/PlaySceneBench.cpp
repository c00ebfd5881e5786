// The play screen mid-round: redrawing one card after a tap, one frame step of a six-card round,
// and the offscreen render of that frame. A real round from the built assets, on the virtual
// clock, kept from running out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "config/XmlParser.h"
#include "engine/GameDataManager.h"
#include "framework/actions/ActionManager.h"
#include "framework/base/AutoreleasePool.h"
#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/base/InputQueue.h"
#include "framework/platform/AudioEngine.h"
#include "framework/platform/DataDirectory.h"
#include "framework/platform/SettingsStore.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/ResourceCaches.h"
#include "framework/scene/Scene.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "scenes/map/GuideManager.h"
#include "scenes/play/CheckerDrawer.h"
#include "scenes/play/PlayGameScene.h"
#include "support/TempDirectory.h"

namespace {

constexpr int64_t kFrameMicros = 16667;

// A six-card round on screen, past its count-down, with a few balls daubed.
class RoundOnScreen {
public:
    RoundOnScreen() {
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
        startRound();
    }
    ~RoundOnScreen() {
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
        User::Instance()->guideIndex = GuideManager::kGuideOverIndex;  // a player past the guide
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
    fwtest::TempDirectory _data;
};

void BM_CardRedrawAfterTap(benchmark::State& state) {
    RoundOnScreen round;
    for (auto _ : state) {
        round.play->updateCheckerBorder(0);
        fw::AutoreleasePool::getInstance().clear();
    }
}
BENCHMARK(BM_CardRedrawAfterTap)->Unit(benchmark::kMicrosecond);

// A minute of play, a tap every 27 frames as a player's would come: the frames with a daub's
// redraw, its labels and the ball's flight count in, as do the quiet ones between.
void BM_SixCardFrameStep(benchmark::State& state) {
    RoundOnScreen round;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 60 == 0) round.keepRunning();
        if (frame % 27 == 0) round.tapLikeAPlayer();
        round.step();
    }
    fw::Director* director = fw::Director::getInstance();
    state.counters["actions"] =
        static_cast<double>(director->getActionManager()->getNumberOfRunningActions());
}
BENCHMARK(BM_SixCardFrameStep)->Unit(benchmark::kMicrosecond)->Iterations(3600);

void BM_SixCardFrameRender(benchmark::State& state) {
    RoundOnScreen round;
    fw::Scene* scene = fw::Director::getInstance()->getRunningScene();
    for (auto _ : state)
        fw::SceneRenderer::drawScene(scene, fw::Renderer::current());
}
BENCHMARK(BM_SixCardFrameRender)->Unit(benchmark::kMillisecond);

}  // namespace
