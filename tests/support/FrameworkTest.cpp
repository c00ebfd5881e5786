// The fixture every framework and game test starts from.
#include "support/FrameworkTest.h"

#include <cmath>

#include "framework/base/AutoreleasePool.h"
#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/platform/DataDirectory.h"
#include "framework/render/Renderer.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/ResourceCaches.h"
#include "framework/scene/Node.h"
#include "framework/scene/Scene.h"

namespace fwtest {

void FrameworkTest::SetUp() {
    fw::Clock::useVirtual(kTestEpochMicros);
    _frameIndex = 0;
    _dataDirectory = std::make_unique<TempDirectory>();
    fw::DataDirectory::set(_dataDirectory->path());
    fw::FileUtils::getInstance()->setDefaultResourceRoot(_dataDirectory->path());
    fw::Director::getInstance();
}

void FrameworkTest::TearDown() {
    fw::Director::destroyInstance();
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
    for (int i = 0; i < frames; ++i) {
        // Frame n stands at exactly n/60 s, so 60 frames make one second to the microsecond.
        const int64_t before = _frameIndex * 1000000 / kFramesPerSecond;
        ++_frameIndex;
        const int64_t after = _frameIndex * 1000000 / kFramesPerSecond;
        fw::Clock::advanceMicros(after - before);
        fw::Director::getInstance()->mainLoop();
    }
}

void FrameworkTest::stepSeconds(double seconds) {
    stepFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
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
