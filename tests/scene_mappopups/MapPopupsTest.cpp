// The fixture of the map popup and prompt tests.
#include "MapPopupsTest.h"

#include <algorithm>
#include <cstdlib>

#include "framework/base/Director.h"
#include "framework/platform/UrlOpener.h"
#include "framework/render/Image.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"
#include "framework/resources/FileUtils.h"
#include "framework/scene/LayerColor.h"
#include "framework/scene/Scene.h"
#include "popups/ExitGame.h"
#include "profile/User.h"
#include "scenes/map/CampaignCycle.h"
#include "shell/CFunctionalManager.h"
#include "support/RecordedAudio.h"
#include "support/TestChapters.h"

namespace fwtest {

namespace {

// The game's own lookup order: "Documents/" first, "res/" last.
constexpr const char* kSearchPaths[] = {"res/", "config/", "sound/", "Documents/"};

}  // namespace

// Prepares the game's global state for one test and takes it down again, failing the test for any
// logged warning that was not announced. The base fixture is set up first and taken down last,
// with the log, renderer, files, chapters, host and scene in between. Tests then drive the running
// scene and read back recorded audio, host calls, links and screenshots.
void MapPopupsTest::SetUp() {
    FrameworkTest::SetUp();
    _log = std::make_unique<LogCapture>();
    fw::Renderer::install(fw::Renderer::create("software", fw::RendererOptions()));
    auto* files = fw::FileUtils::getInstance();
    // Each path added below goes in front of the earlier ones, so the array reads backwards: its
    // last entry is searched first.
    files->setDefaultResourceRoot(std::string(TIDEWICK_BINARY_DIR) + "/res");
    for (const char* path : kSearchPaths)
        files->addSearchPath(path, true);
    // The engine, which a return to the foreground reaches, wants its chapters on first use.
    addTestChapters();
    host = std::make_unique<RecordingHost>();
    CFunctionalManager::getInstance()->connectToHost();
    fw::UrlOpener::install([this](const std::string& url) {
        openedLinks.push_back(url);
        return true;
    });
    // These are static and outlive a test, so a value left by one test would leak into the next.
    ExitGame::isExistent = false;
    CampaignCycle::activityTime = 0;
    CFunctionalManager::adVideoIsVisible = false;
    User::g_music_on = true;
    User::g_effect_on = true;
    _scene = fw::Scene::create();
    _scene->addChild(fw::LayerColor::create(fw::Color4B(0x1b, 0x8a, 0x9a, 255)));
    runScene(_scene);
    // Sounds recorded during set-up are dropped, so the first takeEffects() reports only the
    // test's own.
    clearRecordedAudioCalls();
}

void MapPopupsTest::TearDown() {
    // One matching part is enough to excuse a warning, and the others are all reported because
    // ADD_FAILURE does not stop the loop.
    for (const LogLine& line : _log->warnings()) {
        const bool expected = std::any_of(_expectedWarnings.begin(), _expectedWarnings.end(),
                                          [&line](const std::string& part) {
                                              return line.message.find(part) != std::string::npos;
                                          });
        if (!expected) ADD_FAILURE() << line.tag << ": " << line.message;
    }
    _log.reset();
    // The installed opener captures this fixture, so it must go before the fixture does.
    fw::UrlOpener::install(nullptr);
    host.reset();
    FrameworkTest::TearDown();
}

int MapPopupsTest::expectWarnings(const std::string& part) {
    _expectedWarnings.push_back(part);
    // The count covers the whole test so far, not just the time since the last call.
    return _log->warningsWith(part);
}

std::vector<std::string> MapPopupsTest::takeEffects() {
    std::vector<std::string> effects;
    for (const fw::AudioCall& call : recordedAudioCalls()) {
        if (call.operation == "playEffect" && !call.arguments.empty())
            effects.push_back(call.arguments.front());
    }
    // This clears music calls as well, so read those before taking the effects.
    clearRecordedAudioCalls();
    return effects;
}

std::string MapPopupsTest::shoot(const std::string& name) {
    fw::SceneRenderer::drawScene(fw::Director::getInstance()->getRunningScene(),
                                 fw::Renderer::current());
    fw::Image frame;
    fw::Renderer::current().capture(frame);
    if (const char* folder = std::getenv("TIDEWICK_SCREENS_DIR"))
        frame.savePng(std::string(folder) + "/" + name + ".png");
    const std::string path = dataDirectory().file(name + ".png");
    frame.savePng(path);
    return path;
}

}  // namespace fwtest
