// The fixture every framework and game test starts from.
#include "support/FrameworkTest.h"

#include "config/ChapterDataFactory.h"
#include "config/ThemeFactory.h"
#include "engine/GameDataManager.h"
#include "framework/base/AutoreleasePool.h"
#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/platform/AudioEngine.h"
#include "framework/platform/DataDirectory.h"
#include "framework/platform/HostCallbacks.h"
#include "framework/platform/HostMethods.h"
#include "framework/platform/HttpClient.h"
#include "framework/platform/SettingsStore.h"
#include "framework/render/Renderer.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/ResourceCaches.h"
#include "framework/scene/Node.h"
#include "framework/scene/Scene.h"
#include "profile/User.h"
#include "scenes/map/GuideManager.h"
#include "shell/SoundPreloader.h"

namespace fwtest {

void FrameworkTest::SetUp() {
    fw::Clock::useVirtual(kTestEpochMicros);
    _stepper = fw::FrameStepper();
    _dataDirectory = std::make_unique<TempDirectory>();
    fw::DataDirectory::set(_dataDirectory->path());
    fw::FileUtils::getInstance()->setDefaultResourceRoot(_dataDirectory->path());
    // Tests hear nothing; what they asked to play is read back through RecordedAudio.h.
    fw::AudioEngine::useBackend("silent");
    fw::Director::getInstance();
}

void FrameworkTest::TearDown() {
    // Before the director: the client posts its replies to the director's scheduler.
    fw::HttpClient::destroyInstance();
    // The scenes end while the game they call is still whole: ending a transition under way
    // finishes its new scene's entrance, which reads the profile. A profile made again after it
    // was let go would carry this test's values into the next one.
    fw::Director::destroyInstance();
    // Then the game's singletons: they hold records and write to the settings store.
    GuideManager::destroyInstance();
    GameDataManager::destroyInstance();
    User::destroyInstance();
    // The records read from "chapter.xml" belong to the test that read them.
    for (SampleFactory* registry : {static_cast<SampleFactory*>(ChapterDataFactory::instance),
                                    static_cast<SampleFactory*>(ThemeFactory::instance)}) {
        if (registry) registry->getDictionary().clear();
    }
    fw::SettingsStore::destroyInstance();
    // The loading scene's sound workers stop before the sound player they call goes away.
    SoundPreloader::shutDown();
    fw::AudioEngine::destroyInstance();
    fw::HostMethods::setBackend(nullptr);
    fw::HostCallbacks::clear();
    // Caches let go of their textures before the renderer that holds the pixels goes.
    fw::ResourceCaches::destroyAll();
    fw::Renderer::uninstall();
    fw::FileUtils::destroyInstance();
    fw::AutoreleasePool::getInstance().clear();
    fw::DataDirectory::set("");
    _dataDirectory.reset();
    fw::Clock::useWall();
}

void FrameworkTest::stepFrames(int frames) {
    _stepper.stepFrames(frames);
}

void FrameworkTest::stepSeconds(double seconds) {
    _stepper.stepSeconds(seconds);
}

void FrameworkTest::runScene(fw::Scene* scene) {
    fw::Director::getInstance()->runWithScene(scene);
    stepFrames(1);
}

void FrameworkTest::touchBegin(fw::Vec2 point, int id) {
    fw::Director::getInstance()->getInputQueue()->pushTouch(id, fw::EventTouch::Phase::Began,
                                                            point);
}

void FrameworkTest::touchMove(fw::Vec2 point, int id) {
    fw::Director::getInstance()->getInputQueue()->pushTouch(id, fw::EventTouch::Phase::Moved,
                                                            point);
}

void FrameworkTest::touchEnd(fw::Vec2 point, int id) {
    fw::Director::getInstance()->getInputQueue()->pushTouch(id, fw::EventTouch::Phase::Ended,
                                                            point);
}

void FrameworkTest::tap(fw::Vec2 point) {
    touchBegin(point);
    touchEnd(point);
    stepFrames(1);
}

void FrameworkTest::tapNode(const fw::Node* node) {
    ASSERT_NE(node, nullptr);
    const fw::Rect box = node->getWorldBoundingBox();
    tap(fw::Vec2(box.getMidX(), box.getMidY()));
}

void FrameworkTest::pressKey(fw::KeyCode code) {
    auto* input = fw::Director::getInstance()->getInputQueue();
    input->pushKey(code, true);
    input->pushKey(code, false);
    stepFrames(1);
}

fw::Node* findByTagPath(fw::Node* root, std::initializer_list<int> tags) {
    fw::Node* node = root;
    for (int tag : tags) {
        if (node == nullptr) return nullptr;
        node = node->getChildByTag(tag);
    }
    return node;
}

}  // namespace fwtest
