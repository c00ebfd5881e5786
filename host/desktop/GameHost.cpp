// The desktop host around the game.
#include "desktop/GameHost.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include "desktop/AppLifecycle.h"
#include "desktop/DesktopServices.h"
#include "desktop/DesktopWindow.h"
#include "desktop/EconomyRun.h"
#include "desktop/GalleryArt.h"
#include "desktop/GalleryScene.h"
#include "desktop/HeadlessRun.h"
#include "desktop/PlaceholderOverlay.h"
#include "desktop/PlayScriptCommands.h"
#include "desktop/PresetSettings.h"
#include "desktop/ResourceRoot.h"
#include "desktop/RunSeed.h"
#include "desktop/ScratchFolder.h"
#include "desktop/ScriptRunner.h"
#include "desktop/SessionScriptCommands.h"
#include "desktop/SettingsDump.h"
#include "desktop/WalletLedger.h"
#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/base/Log.h"
#include "framework/platform/AudioEngine.h"
#include "framework/platform/DataDirectory.h"
#include "framework/platform/HostCallbacks.h"
#include "framework/platform/HostMethods.h"
#include "framework/platform/HttpClient.h"
#include "framework/platform/SettingsStore.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"
#include "framework/resources/BoundedFile.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/ResourceCaches.h"
#include "framework/resources/ResourcePreload.h"
#include "host/bridge/native/NativeHostBackend.h"
#include "shell/AppDelegate.h"
#include "shell/GameSettings.h"
#include "shell/SoundPreloader.h"

namespace tidewick::host {
namespace {

// 2026-01-01 00:00:00 UTC: where a scripted run's clock starts unless --clock says otherwise.
constexpr int64_t kDefaultScriptEpochSeconds = 1767225600;
constexpr const char* kShippedSettings = "config/tidewick.conf";

// Pictures and sprite sheets (megabytes each) are decoded and freed on every change of screen.
// The allocator's own threshold for giving such blocks their own mapping rises after the first
// is freed, which moves later ones onto the heap, where they fragment it and the resident size
// creeps up round after round. A fixed threshold keeps them mapped and returned when freed.
void keepLargeBlocksMapped() {
    constexpr int kLargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

// The game's own start; a game whose first screens cannot be built stops here.
bool launch(AppDelegate& game) {
    if (game.applicationDidFinishLaunching()) return true;
    std::fprintf(stderr,
                 "tidewick: the game cannot start: its loading or map screen cannot be built "
                 "(the log above names the layout and node)\n");
    return false;
}

}  // namespace

GameHost::GameHost(HostOptions options) : _options(std::move(options)) {}

GameHost::~GameHost() = default;

int GameHost::run() {
    keepLargeBlocksMapped();
    std::string error;
    if (!prepare(error)) {
        std::fprintf(stderr, "tidewick: %s\n", error.c_str());
        return 2;
    }
    // The report shuts down inside its own scratch folder.
    if (_options.economyRounds > 0) return runEconomy();
    // The gallery shows the framework alone: it plays no game, so it runs beside one.
    if (_options.gallery) {
        const int code = runGallery();
        shutDown();
        return code;
    }
    // Before anything reads or writes the store: a second copy on this folder touches nothing.
    const auto lock = _dataFolderLock.acquire(fw::DataDirectory::get(), error);
    if (lock == DataFolderLock::Outcome::kHeldElsewhere) {
        std::fprintf(stderr, "tidewick: %s\n", error.c_str());
        return kAlreadyRunning;
    }
    if (lock == DataFolderLock::Outcome::kUnavailable) fw::Log::warning("GameHost", error);
    if (!_options.presetSettings.empty() && !PresetSettings::apply(_options.presetSettings)) {
        std::fprintf(stderr, "tidewick: could not store the --set values in %s\n",
                     fw::DataDirectory::get().c_str());
        return 2;
    }
    const int code = _options.scriptFile.empty() ? runWindowed() : runScript();
    shutDown();
    return code;
}

bool GameHost::prepare(std::string& error) {
    if (_options.headless && _options.scriptFile.empty() &&
        !(_options.gallery && !_options.shotFile.empty())) {
        error = "--headless needs --script FILE (or --gallery --shot FILE)";
        return false;
    }
    if (!_options.dataDirectory.empty()) fw::DataDirectory::set(_options.dataDirectory);
    if (_options.headless) fw::AudioEngine::useBackend("silent");
    findResources();
    return readSettings(error);
}

void GameHost::findResources() {
    const std::string root = ResourceRoot::choose(_options.resourceDirectory);
    if (!root.empty()) fw::FileUtils::getInstance()->setDefaultResourceRoot(root);
}

bool GameHost::readSettings(std::string& error) {
    std::string file = _options.settingsFile;
    if (file.empty()) file = fw::FileUtils::getInstance()->fullPathForFilename(kShippedSettings);
    GameSettings::Values values;
    if (!file.empty() && !GameSettings::readFile(file, values, error)) return false;
    for (const auto& [key, value] : _options.hostSettings)
        values[key] = value;
    GameSettings::get().setAll(values);
    _hostSettings = values;
    return true;
}

void GameHost::connectServices(std::function<void()> exitLoop) {
    _services = std::make_unique<DesktopServices>(_hostSettings, std::move(exitLoop));
    auto backend = std::make_unique<NativeHostBackend>();
    _services->registerWith(*backend);
    _services->setOverlayPresenter(&PlaceholderOverlay::show);
    fw::HostMethods::setBackend(std::move(backend));
}

int GameHost::runGallery() {
    ScratchFolder scratch;
    const std::string& art = scratch.path();
    if (art.empty() || !GalleryArt::writeTo(art)) {
        std::fprintf(stderr, "tidewick: cannot prepare the gallery's pictures\n");
        return 1;
    }
    auto makeScene = [&art] { return GalleryScene::create(art); };
    if (_options.headless) return HeadlessRun::shoot(makeScene, _options.shotFile);
    AppLifecycle lifecycle;
    DesktopWindow window(lifecycle);
    if (!window.open()) return 1;
    window.run(makeScene());
    return 0;
}

int GameHost::runWindowed() {
    AppDelegate game;
    AppLifecycle lifecycle{[&game] { game.applicationDidEnterBackground(); },
                           [&game] { game.applicationWillEnterForeground(); }};
    DesktopWindow window(lifecycle);
    connectServices([&window] { window.stop(); });
    game.initGLContextAttrs();
    if (!window.open()) return 1;
    if (!launch(game)) return 1;
    window.run(nullptr);
    return 0;
}

int GameHost::runScript() {
    std::string script;
    std::string error;
    if (!fw::BoundedFile::read(_options.scriptFile, fw::BoundedFile::kDataFileLimit, script,
                               error)) {
        std::fprintf(stderr, "tidewick: the script %s %s\n", _options.scriptFile.c_str(),
                     error.c_str());
        return ScriptRunner::kLineNotRunnable;
    }
    fw::ResourcePreload::setDecodeBeforeGoingOn(true);
    fw::Clock::useVirtual(_options.clockEpochSeconds.value_or(kDefaultScriptEpochSeconds) *
                              1000000 +
                          RunSeed::clockOffsetMicros(_options.seed));
    AppDelegate game;
    bool exitAsked = false;
    connectServices([&exitAsked] { exitAsked = true; });
    game.initGLContextAttrs();
    if (!HeadlessRun::prepare() || !launch(game)) return 1;
    // Nobody watches a scripted run: only the frames it shoots are drawn.
    fw::Director::getInstance()->setFrameDrawer(nullptr);
    ScriptHooks hooks;
    hooks.shot = [](const std::string& path) {
        fw::SceneRenderer::drawScene(fw::Director::getInstance()->getRunningScene(),
                                     fw::Renderer::current());
        return HeadlessRun::writeShot(path);
    };
    hooks.background = [&game] { game.applicationDidEnterBackground(); };
    hooks.foreground = [&game] { game.applicationWillEnterForeground(); };
    hooks.hostResult = [](int operation, int result, bool success) {
        fw::HostCallbacks::invoke("commonProcessCallback", "(IIZ)V", {operation, result, success});
    };
    hooks.settings = [] { return SettingsDump::describeAll(); };
    WalletLedger ledger(_options.outputDirectory);
    if (!ledger.open()) {
        std::fprintf(stderr, "tidewick: cannot write the journal in %s\n",
                     _options.outputDirectory.c_str());
        return ScriptRunner::kLineNotRunnable;
    }
    ScriptRunner runner(hooks, _options.outputDirectory);
    PlayScriptCommands::registerWith(runner);
    SessionScriptCommands::registerWith(runner, _options.seed, _options.outputDirectory, ledger);
    runner.stepper().stepFrames(1);
    const int code = runner.run(script);
    if (code != ScriptRunner::kPassed)
        std::fprintf(stderr, "tidewick: %s\n", runner.message().c_str());
    return code;
}

// The report plays in a scratch data folder: the player's own progress is never touched.
int GameHost::runEconomy() {
    ScratchFolder scratch;
    if (scratch.path().empty()) {
        std::fprintf(stderr, "tidewick: cannot make a scratch folder for the report\n");
        return 1;
    }
    fw::DataDirectory::set(scratch.path());
    fw::Clock::useVirtual(kDefaultScriptEpochSeconds * 1000000);
    const int code = EconomyRun::print({_options.economyRounds, _options.economyChapter,
                                        _options.economyWorkers, _options.economyOut});
    shutDown();
    return code;
}

void GameHost::shutDown() {
    // Before the sound player and the file lookups it uses go away.
    SoundPreloader::shutDown();
    fw::HttpClient::destroyInstance();
    fw::Director::destroyInstance();
    fw::ResourceCaches::destroyAll();
    fw::Renderer::uninstall();
    fw::HostMethods::setBackend(nullptr);
    fw::SettingsStore::getInstance()->flush();
    fw::SettingsStore::destroyInstance();
    fw::AudioEngine::destroyInstance();
    fw::FileUtils::destroyInstance();
}

}  // namespace tidewick::host
