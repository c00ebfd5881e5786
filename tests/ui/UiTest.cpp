// The fixture of the widget and layout tests.
#include "UiTest.h"

#include "framework/base/Log.h"
#include "framework/render/Renderer.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/Node.h"
#include "framework/scene/Scene.h"

namespace fwtest {

// Prepares each test with a software renderer, resource paths and a log sink that keeps only
// warnings, and undoes the sink afterwards. The base setup runs first and the base teardown last.
void UiTest::SetUp() {
    FrameworkTest::SetUp();
    fw::Renderer::install(fw::Renderer::create("software", fw::RendererOptions()));
    auto* files = fw::FileUtils::getInstance();
    files->setDefaultResourceRoot(std::string(TIDEWICK_BINARY_DIR) + "/res");
    files->addSearchPath("res/", true);
    files->addSearchPath(std::string(TIDEWICK_SOURCE_DIR) + "/tests/ui/fixtures/", true);
    fw::Log::setSink([this](fw::LogLevel level, std::string_view tag, std::string_view message) {
        if (level == fw::LogLevel::Warning)
            _warnings.push_back(std::string(tag) + ": " + std::string(message));
    });
}

void UiTest::TearDown() {
    // The sink holds a pointer to this fixture, so it goes before the fixture does.
    fw::Log::setSink(nullptr);
    FrameworkTest::TearDown();
}

void UiTest::showOnStage(fw::Node* node) {
    fw::Scene* scene = fw::Scene::create();
    // The node must not have a parent yet.
    scene->addChild(node);
    runScene(scene);
}

fw::Vec2 UiTest::centreOf(const fw::Node* node) {
    const fw::Size& size = node->getContentSize();
    // The middle is given in the node's own space, then converted, so the transforms of its
    // parents count.
    return node->convertToWorldSpace(fw::Vec2(size.width / 2, size.height / 2));
}

void UiTest::loadWidgetSheet() {
    // Needs the search paths from SetUp().
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui_widgets.plist");
}

}  // namespace fwtest
