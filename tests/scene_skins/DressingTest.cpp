// The fixture of the skin shop and head icon tests.
#include "DressingTest.h"
#include "support/FrameCapture.h"

#include <cstdlib>

#include "config/XmlParser.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/Log.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"
#include "framework/resources/FileUtils.h"
#include "framework/scene/LayerColor.h"
#include "framework/scene/Scene.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameConstants.h"
#include "support/BuiltAssets.h"

namespace fwtest {

// The order matters in places: the log sink is set before the configuration is read, so warnings
// from that step are kept too, and the recording host exists before the bridge connects to it.
void DressingTest::SetUp() {
    FrameworkTest::SetUp();
    fw::Renderer::install(fw::Renderer::create("software", fw::RendererOptions()));
    useBuiltAssets();
    fw::Log::setSink([this](fw::LogLevel level, std::string_view tag, std::string_view message) {
        if (level == fw::LogLevel::Warning)
            warnings.push_back(std::string(tag) + ": " + std::string(message));
    });
    XmlParser::createWithFile("chapter.xml");
    host = std::make_unique<RecordingHost>();
    CFunctionalManager::getInstance()->connectToHost();
    screen = fw::Scene::create();
    screen->addChild(fw::LayerColor::create(fw::Color4B(127, 200, 210, 255)));
    runScene(screen);
    // Tests compare this count to learn whether an action announced a change of the user's data.
    fw::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        tidewick::kEventUpdateUserData, [this](fw::EventCustom*) { ++userDataEvents; });
}

// The sink's lambda holds this fixture, so it is taken out before anything is torn down. The host
// outlives the base class's tear-down and goes last.
void DressingTest::TearDown() {
    fw::Log::setSink(nullptr);
    FrameworkTest::TearDown();
    host.reset();
}

// The screen holds the layer from here on; 0.6 seconds of frames let its entrance finish before a
// test taps it.
void DressingTest::showOver(fw::Node* layer) {
    screen->addChild(layer);
    stepSeconds(0.6);
}

}  // namespace fwtest
