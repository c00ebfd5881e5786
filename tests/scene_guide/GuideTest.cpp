// The fixture of the guide's tests.
#include "GuideTest.h"
#include "support/FrameCapture.h"

#include <cstdlib>

#include "config/XmlParser.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/Log.h"
#include "framework/platform/SettingsStore.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"
#include "framework/resources/FileUtils.h"
#include "framework/scene/LayerColor.h"
#include "framework/scene/Scene.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutRoot.h"
#include "scenes/map/GuideManager.h"
#include "support/BuiltAssets.h"

namespace fwtest {

// Prepares each guide test, offers helpers that put up screens and look at the guide's overlay,
// and undoes the log hook afterwards. A test reads the shown step through the manager's
// guideOverlay: shownPanel() searches its children, and shownLayoutName() and tapNext() build on
// that search. Warnings and guide-over events gather in two fixture fields through callbacks that
// capture the fixture.
void GuideTest::SetUp() {
    FrameworkTest::SetUp();
    fw::Renderer::install(fw::Renderer::create("software", fw::RendererOptions()));
    useBuiltAssets();
    fw::Log::setSink([this](fw::LogLevel level, std::string_view tag, std::string_view message) {
        if (level == fw::LogLevel::Warning)
            warnings.push_back(std::string(tag) + ": " + std::string(message));
    });
    XmlParser::createWithFile("chapter.xml");
    fw::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        GuideManager::kEventGuideOver, [this](fw::EventCustom*) { ++guideOverEvents; });
}

// The sink captures this fixture, so it is taken out first; warnings logged during the base
// teardown are no longer collected.
void GuideTest::TearDown() {
    fw::Log::setSink(nullptr);
    FrameworkTest::TearDown();
}

fw::Scene* GuideTest::showPlainScreen() {
    fw::Scene* scene = fw::Scene::create();
    scene->addChild(fw::LayerColor::create(fw::Color4B(255, 255, 255, 255)));
    // The first screen of a test has nothing to replace, so it is run directly; later ones replace
    // the running scene and step one frame before they are returned.
    if (fw::Director::getInstance()->getRunningScene() == nullptr) {
        runScene(scene);
    } else {
        fw::Director::getInstance()->replaceScene(scene);
        stepFrames(1);
    }
    return scene;
}

void GuideTest::saveGuideIndex(int index) {
    fw::SettingsStore::getInstance()->setIntegerForKey("guideIndex", index);
    fw::SettingsStore::getInstance()->flush();
}

GuideManager* GuideTest::guide() {
    return GuideManager::getInstance();
}

fw::ui::LayoutRoot* GuideTest::shownPanel() {
    fw::Node* overlay = guide()->guideOverlay.get();
    // An overlay that exists but has no parent is not on screen, so it counts as no panel.
    if (overlay == nullptr || overlay->getParent() == nullptr) return nullptr;
    for (fw::Node* child : overlay->getChildren()) {
        if (auto* panel = dynamic_cast<fw::ui::LayoutRoot*>(child)) return panel;
    }
    return nullptr;
}

std::string GuideTest::shownLayoutName() {
    fw::ui::LayoutRoot* panel = shownPanel();
    return panel == nullptr ? "" : panel->getLayoutName();
}

// Gives the overlay's parent, whether or not the overlay holds a layout.
fw::Node* GuideTest::shownOver() {
    fw::Node* overlay = guide()->guideOverlay.get();
    return overlay == nullptr ? nullptr : overlay->getParent();
}

void GuideTest::tapNext() {
    fw::ui::LayoutRoot* panel = shownPanel();
    // A failed assertion leaves only this helper, so the calling test goes on with its next
    // statement.
    ASSERT_NE(panel, nullptr);
    tapNode(panel->getChildByTag(GuideManager::kStepButtonTag));
}

}  // namespace fwtest
