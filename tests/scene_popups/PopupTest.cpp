// The fixture of the popup tests: assets, renderer and search paths as the game has them, a
// plain scene, taps on nodes, event counters, played sounds and screenshots.
#include "PopupTest.h"

#include <filesystem>

#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/render/Image.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"
#include "framework/resources/FileUtils.h"
#include "framework/scene/LayerColor.h"
#include "framework/scene/Node.h"
#include "framework/scene/Scene.h"
#include "support/RecordedAudio.h"

namespace fwtest {

// Prepares the stage for popup tests and gives them their tools for counting events, reading
// sounds and taking pictures. The base set-up comes first, then the software renderer and the
// resource paths, and last the scene, so that it runs with all of them in place. Events and sounds
// are gathered while a test runs and read on demand.
void PopupTest::SetUp() {
    FrameworkTest::SetUp();
    fw::Renderer::install(fw::Renderer::create("software", fw::RendererOptions()));
    fw::SceneRenderer::install();
    auto* files = fw::FileUtils::getInstance();
    files->setDefaultResourceRoot(std::string(TIDEWICK_BINARY_DIR) + "/res");
    files->addSearchPath("res/", true);
    files->addSearchPath("sound/", true);
    _scene = fw::Scene::create();
    runScene(_scene);
}

void PopupTest::TearDown() {
    // Checked before the base tear-down, so only warnings from the test itself and its set-up are
    // counted here.
    for (const LogLine& line : log.warnings())
        ADD_FAILURE() << "warning: " << line.tag << ": " << line.message;
    FrameworkTest::TearDown();
}

int* PopupTest::countEvents(const std::string& name) {
    // Each counter has its own allocation, so the pointers held by tests and listeners stay valid
    // when the vector grows.
    _counters.push_back(std::make_unique<int>(0));
    int* counter = _counters.back().get();
    fw::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        name, [counter](fw::EventCustom*) { ++*counter; });
    return counter;
}

std::vector<std::string> PopupTest::takeSounds() {
    std::vector<std::string> sounds;
    for (const fw::AudioCall& call : recordedAudioCalls()) {
        if (call.operation == "playEffect" && !call.arguments.empty())
            sounds.push_back(call.arguments[0]);
    }
    // Clears all recorded calls, not just the effects returned, so the next call starts from
    // nothing.
    clearRecordedAudioCalls();
    return sounds;
}

void PopupTest::paintSeaside() {
    _scene->addChild(fw::LayerColor::create(fw::Color4B(0x1b, 0x8a, 0x9a, 255), 1334, 750));
    // Added after the full-size sea, so it is drawn over the sea's lowest 160 units.
    _scene->addChild(fw::LayerColor::create(fw::Color4B(0xf4, 0xd5, 0x8d, 255), 1334, 160));
}

void PopupTest::saveScreen(const std::string& name) {
    // Draws the scene as it stands now, so the capture holds the current state without moving time
    // on.
    fw::SceneRenderer::drawScene(fw::Director::getInstance()->getRunningScene(),
                                 fw::Renderer::current());
    fw::Image frame;
    fw::Renderer::current().capture(frame);
    const std::string folder = std::string(TIDEWICK_BINARY_DIR) + "/screens";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(frame.savePng(folder + "/" + name + ".png"));
}

}  // namespace fwtest
