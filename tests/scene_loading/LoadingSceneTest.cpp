// The loading scene: its intro and progress picture, what it prepares, the effect list and the
// detached preloading worker, which shutdown stops safely even while it runs.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "config/XmlParser.h"
#include "framework/base/Director.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/LayoutLoader.h"
#include "profile/User.h"
#include "scenes/map/ChooseMissionScene.h"
#include "scenes/map/GuideManager.h"
#include "shell/LoadingScene.h"
#include "shell/SoundPreloader.h"
#include "support/BuiltAssets.h"
#include "support/FrameworkTest.h"
#include "support/RecordedAudio.h"

namespace fwtest {
namespace {

using namespace std::chrono_literals;

// Drives the loading scene from its first frame to the map that follows it, and tests the sound
// preloader both through the scene and on its own. A test sets the User profile first, since the
// scene acts on it, then calls start() and steps frames or seconds. Results are read from the
// sprite and texture caches, the running scene and the recorded audio calls. The preloader works
// on its own thread, which stepping does not wait for, so tests about effects call workersEnd()
// before they read the recording.
class LoadingSceneTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        fw::Renderer::install(fw::Renderer::create("software", fw::RendererOptions()));
        fw::SceneRenderer::install();
        useBuiltAssets();
    }
    LoadingScene* start() {
        fw::Scene* scene = LoadingScene::scene();
        runScene(scene);
        // The loading layer is taken as the scene's first child; at(0) throws if the scene is
        // empty, and the cast gives nullptr if that child is of another type.
        return dynamic_cast<LoadingScene*>(scene->getChildren().at(0));
    }
    // Waits (on the wall clock) until every preloading worker has ended.
    static bool workersEnd() {
        // Gives up after 500 sleeps of 10 ms, about five seconds, so a stuck worker yields false
        // instead of hanging the run.
        for (int i = 0; i < 500 && SoundPreloader::isRunning(); ++i)
            std::this_thread::sleep_for(10ms);
        return !SoundPreloader::isRunning();
    }
    // Searches depth first, so the map is found at whatever depth it sits below the running scene.
    // A null root is returned as it is, and nullptr also means that no map was found.
    static fw::Node* findFirstMap(fw::Node* root) {
        if (root == nullptr || dynamic_cast<ChooseMissionScene*>(root)) return root;
        for (fw::Node* child : root->getChildren()) {
            if (fw::Node* found = findFirstMap(child)) return found;
        }
        return nullptr;
    }
    // Keeps the order of the recorded calls and any repeats, so a comparison with the effect list
    // checks order and count as well as names.
    static std::vector<std::string> preloadedEffects() {
        std::vector<std::string> files;
        for (const auto& call : recordedAudioCalls()) {
            if (call.operation == "preloadEffect") files.push_back(call.arguments.at(0));
        }
        return files;
    }
};

TEST_F(LoadingSceneTest, TheProgressPictureIsHiddenForItsFirstSecondThenCycles) {
    LoadingScene* loading = start();
    fw::Sprite* progress = loading->getProgressPicture();
    ASSERT_NE(progress, nullptr);
    // The picture is still hidden after 58 steps and must appear on exactly the next one.
    stepFrames(58);
    EXPECT_FALSE(progress->isVisible());
    stepFrames(1);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->getAnchorPoint(), fw::Vec2(0, 0.5f));
    EXPECT_EQ(progress->getPosition(), fw::Vec2(507, 100));
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60; ++frame) {
        const std::string picture = progress->describePicture();
        // Adds an entry only when the picture changes from the frame before. A cycle that returns
        // to an earlier picture adds it again, so the count below is of changes seen, not of
        // different pictures.
        if (shown.empty() || shown.back() != picture) shown.push_back(picture);
        stepFrames(1);
    }
    ASSERT_GE(shown.size(), 4u);
    for (const std::string& picture : shown)
        EXPECT_NE(picture.find("loading_"), std::string::npos) << picture;
}

TEST_F(LoadingSceneTest, PreparesThePromptSheetTheMusicAndTheMapFlag) {
    start();
    EXPECT_TRUE(
        fw::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("prompt_tips.plist"));
    bool musicPreloaded = false;
    // The && is evaluated before |=, so at(0) is reached only for music preload calls, and one
    // match keeps the flag true.
    for (const auto& call : recordedAudioCalls())
        musicPreloaded |= call.operation == "preloadBackgroundMusic" &&
                          call.arguments.at(0) == "sound/background.mp3";
    EXPECT_TRUE(musicPreloaded);
    // The scene has entered at once (no transition): the map knows it comes from loading.
    EXPECT_TRUE(User::Instance()->fromLoading);
}

TEST_F(LoadingSceneTest, TheAnimationEndsOnTheMapAtTheSavedPageAndFreesTheLoadingPictures) {
    // The chapters and the profile must be in place before the scene starts, because the map it
    // leads to opens at the saved page.
    XmlParser::createWithFile("chapter.xml");
    User::Instance()->mapIndex = 2;
    User::Instance()->guideIndex = GuideManager::kGuideOverIndex;
    start();
    // Stops just short of the end of the animation, while its pictures must still be cached; the
    // next 0.85 s carry the run past the end and onto the map.
    stepSeconds(2.9);
    EXPECT_NE(fw::TextureCache::getInstance()->getTextureForKey("loading_1.png"), nullptr);
    stepSeconds(0.2 + 0.65);
    auto* map = dynamic_cast<ChooseMissionScene*>(
        findFirstMap(fw::Director::getInstance()->getRunningScene()));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapPage(), 2);
    EXPECT_TRUE(User::Instance()->fromLoading);
    EXPECT_FALSE(
        fw::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("loadingScene.plist"));
    for (const char* texture : {"loadingScene.png", "loading_1.png", "loading_4.png"})
        EXPECT_EQ(fw::TextureCache::getInstance()->getTextureForKey(texture), nullptr) << texture;
}

TEST_F(LoadingSceneTest, EveryEffectIsPreloadedInListOrder) {
    start();
    // The worker may still be adding calls until it has ended, so the recording is read only after
    // this.
    ASSERT_TRUE(workersEnd());
    EXPECT_EQ(preloadedEffects(), SoundPreloader::effectNames());
}

TEST_F(LoadingSceneTest, WithEffectsOffTheWorkerStartsAndEndsWithoutLoadingAnything) {
    // Turned off before start(), so the worker sees the setting from the beginning.
    User::Instance()->g_effect_on = false;
    start();
    ASSERT_TRUE(workersEnd());
    EXPECT_TRUE(preloadedEffects().empty());
}

TEST_F(LoadingSceneTest, TheEffectListHoldsTheCommonSoundsAndAllSeventyFiveCallOuts) {
    const auto& names = SoundPreloader::effectNames();
    // 75 call-outs and 30 other sounds make 105. The assertion also guards the begin() + 6 below.
    ASSERT_EQ(names.size(), 105u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6),
              (std::vector<std::string>{"321go.mp3", "b1.mp3", "click.mp3", "collect_now.mp3",
                                        "close_menu.mp3", "b10.mp3"}));
    EXPECT_EQ(names.back(), "ready_go.mp3");
    const char* letters = "bingo";
    for (int n = 1; n <= 75; ++n) {
        // Each letter covers 15 numbers: 15 gives 14 / 15 = 0 and "b15.mp3", 16 gives 15 / 15 = 1
        // and "i16.mp3", and 75 gives 74 / 15 = 4 and "o75.mp3". A count of exactly one rules out
        // both missing and doubled names.
        const std::string callout = letters[(n - 1) / 15] + std::to_string(n) + ".mp3";
        EXPECT_EQ(std::count(names.begin(), names.end(), callout), 1) << callout;
    }
}

TEST_F(LoadingSceneTest, TheLayoutHasItsLoadingAnimation) {
    auto* timeline = fw::ui::LayoutLoader::createTimeline(LoadingScene::kLayout);
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(timeline->IsAnimationInfoExists(LoadingScene::kAnimation));
    EXPECT_NE(fw::ui::LayoutLoader::createNode(LoadingScene::kLayout), nullptr);
}

// A preload in progress finishes before shutdown returns, and nothing is preloaded after it.
TEST_F(LoadingSceneTest, ShutdownWhilePreloadingWaitsForTheCurrentEffectAndStopsTheRest) {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> loaded;
    bool inSecond = false;
    bool releaseSecond = false;
    // The callback stands in for the real loading and uses this test's locals by reference, so the
    // worker must have ended before the test returns.
    SoundPreloader::start({"a.mp3", "b.mp3", "c.mp3", "d.mp3"}, [&](const std::string& name) {
        std::unique_lock lock(mutex);
        loaded.push_back(name);
        // Only the second effect blocks; the first returns at once, which shows that the worker
        // moves on by itself until it is held.
        if (name != "b.mp3") return;
        inSecond = true;
        changed.notify_all();
        // Waiting releases the mutex, so the test can take it to see inSecond and to set
        // releaseSecond.
        changed.wait(lock, [&] { return releaseSecond; });
    });
    {
        std::unique_lock lock(mutex);
        // The predicate is checked before waiting, so a notification sent before this point is not
        // lost.
        ASSERT_TRUE(changed.wait_for(lock, 5s, [&] { return inSecond; }));
    }
    std::atomic<bool> shutDownReturned = false;
    // shutDown() blocks while the second effect is held, so it runs on its own thread and leaves
    // this one free to release the effect.
    std::thread stopper([&] {
        SoundPreloader::shutDown();
        shutDownReturned = true;
    });
    // Gives shutDown() time to return too early; if it did, the flag would already be true.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(shutDownReturned) << "shutdown must wait for the preload in progress";
    {
        std::lock_guard lock(mutex);
        // Set under the mutex, so the worker cannot miss the change between testing its predicate
        // and going to sleep.
        releaseSecond = true;
    }
    changed.notify_all();
    stopper.join();
    ASSERT_TRUE(workersEnd());
    std::lock_guard lock(mutex);
    // "c.mp3" and "d.mp3" are missing because the stop was requested while "b.mp3" was in
    // progress.
    EXPECT_EQ(loaded, (std::vector<std::string>{"a.mp3", "b.mp3"}));
}

// The real scene's worker, stopped by the fixture's teardown before the sound player is freed
// while it is still loading (the sanitizer build catches a worker touching a freed player).
TEST_F(LoadingSceneTest, EndingTheRunRightAfterStartIsSafe) {
    start();
}

}  // namespace
}  // namespace fwtest
