// The desktop host around the game.
#include "desktop/GameHost.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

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
#include "desktop/RunRecorder.h"
#include "desktop/RunReplayer.h"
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
#include "framework/platform/StoreSnapshot.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"
#include "framework/resources/BoundedFile.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/ResourceCaches.h"
#include "framework/resources/ResourcePreload.h"
#include "host/bridge/native/NativeHostBackend.h"
#include "shell/AppDelegate.h"
#include "shell/GameSettings.h"
#include "shell/GameVersion.h"
#include "shell/SoundPreloader.h"

namespace tidewick::host {
namespace {

// 2026-01-01 00:00:00 UTC: where a scripted run's clock starts unless --clock says otherwise.
constexpr int64_t kDefaultScriptEpochSeconds = 1767225600;
constexpr const char* kShippedSettings = "config/tidewick.conf";
// A recording holds a line for each frame of a window: an hour is a few megabytes.
constexpr size_t kLargestRecording = size_t(256) << 20;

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
    if (!prepareStore(error)) {
        std::fprintf(stderr, "tidewick: %s\n", error.c_str());
        return 2;
    }
    if (!_options.presetSettings.empty() && !PresetSettings::apply(_options.presetSettings)) {
        std::fprintf(stderr, "tidewick: could not store the --set values in %s\n",
                     fw::DataDirectory::get().c_str());
        return 2;
    }
    const bool headlessReplay = _replay && _options.headless;
    const int code = headlessReplay                ? runReplay()
                     : _options.scriptFile.empty() ? runWindowed()
                                                   : runScript();
    if (_recorder) _recorder->finish();
    shutDown();
    return code;
}

bool GameHost::prepare(std::string& error) {
    if (!checkCombination(error)) return false;
    if (!_options.replayFile.empty() && !readRecording(error)) return false;
    if (!chooseDataDirectory(error)) return false;
    if (_options.headless) fw::AudioEngine::useBackend("silent");
    findResources();
    if (!_replay) return readSettings(error);
    useHostSettings(_replay->header.hostSettings);
    return true;
}

bool GameHost::checkCombination(std::string& error) const {
    const bool plays = !_options.scriptFile.empty() || !_options.replayFile.empty();
    const bool records = !_options.recordFile.empty();
    if (_options.headless && !plays && !(_options.gallery && !_options.shotFile.empty()))
        error = "--headless needs --script FILE or --replay FILE (or --gallery --shot FILE)";
    else if (!_options.replayFile.empty() && (records || !_options.scriptFile.empty()))
        error = "--replay plays a recording as it stands: not with --script or --record";
    else if ((records || !_options.replayFile.empty()) &&
             (_options.gallery || _options.economyRounds > 0))
        error = "--record and --replay are for the game: not with --gallery or --economy";
    return error.empty();
}

// A replay runs on the recording's seed, presets and host settings, whatever else was given.
bool GameHost::readRecording(std::string& error) {
    std::string text;
    RunRecording recording;
    if (!fw::BoundedFile::read(_options.replayFile, kLargestRecording, text, error) ||
        !RunRecording::read(text, recording, error)) {
        error = "cannot replay " + _options.replayFile + ": " + error;
        return false;
    }
    _replay = std::move(recording);
    _options.seed = _replay->header.seed;
    _options.presetSettings = _replay->header.presets;
    if (_replay->header.gameVersion != gameVersion())
        std::fprintf(stderr, "tidewick: %s was recorded by version %s; this is %s\n",
                     _options.replayFile.c_str(), _replay->header.gameVersion.c_str(),
                     gameVersion());
    if (!_replay->frames)
        std::fprintf(stderr, "tidewick: %s has no end line (the recorded run stopped early)\n",
                     _options.replayFile.c_str());
    return true;
}

// A replay given no data folder plays in a scratch folder: the player's own store is never
// touched.
bool GameHost::chooseDataDirectory(std::string& error) {
    if (!_options.dataDirectory.empty()) {
        fw::DataDirectory::set(_options.dataDirectory);
    } else if (_replay) {
        _scratchData = std::make_unique<ScratchFolder>();
        if (_scratchData->path().empty()) error = "cannot make a scratch data folder";
        fw::DataDirectory::set(_scratchData->path());
    }
    return error.empty();
}

// Before the presets: a replay starts from the recorded store, a recording copies the store.
bool GameHost::prepareStore(std::string& error) {
    if (_replay) return restoreRecordedStore(error);
    if (!_options.recordFile.empty()) describeRecordingStart();
    return true;
}

// A replay never writes over a store: its data folder must hold none.
bool GameHost::restoreRecordedStore(std::string& error) {
    const std::string store = fw::SettingsStore::filePath();
    if (std::filesystem::exists(store)) {
        error = "a replay makes its own store, and " + store + " exists: give an empty --data-dir";
        return false;
    }
    if (!_replay->header.store || fw::StoreSnapshot::write(store, *_replay->header.store, error))
        return true;
    error = "cannot replay " + _options.replayFile + ": its store copy cannot be made: " + error;
    return false;
}

// A store SQLite cannot read (a damaged one, which the game moves aside) is recorded as none,
// so that the run can still be recorded.
void GameHost::describeRecordingStart() {
    _recordingStart.gameVersion = gameVersion();
    _recordingStart.seed = _options.seed;
    _recordingStart.hostSettings = _hostSettings;
    _recordingStart.presets = _options.presetSettings;
    std::string error;
    if (!RunRecorder::describeStart(_recordingStart, error))
        std::fprintf(stderr, "tidewick: %s; the recording starts from no store\n", error.c_str());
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
    useHostSettings(values);
    return true;
}

void GameHost::useHostSettings(const std::map<std::string, std::string>& values) {
    GameSettings::get().setAll(values);
    _hostSettings = values;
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

// A recorded window runs on a clock of its own that moves by each frame's measured time, and a
// replayed one on the recording's; either decodes pictures before going on, as a script does.
int GameHost::runWindowed() {
    const bool recording = !_options.recordFile.empty();
    const int64_t clockStart = _replay ? _replay->header.clockStartMicros : fw::Clock::nowMicros();
    if (recording || _replay) {
        fw::Clock::useVirtual(clockStart);
        fw::ResourcePreload::setDecodeBeforeGoingOn(true);
    }
    if (recording && !startRecording(RunRecording::Timing::Measured, clockStart)) return 2;
    AppDelegate game;
    const ScriptHooks hooks = gameHooks(game);
    AppLifecycle lifecycle{hooks.background, hooks.foreground};
    DesktopWindow window(lifecycle);
    connectServices([&window] { window.stop(); });
    game.initGLContextAttrs();
    const auto start = [&window, &game] { return window.open() && launch(game); };
    if (_replay) {
        window.setLiveInput(false);
        return playBack(hooks, start, [&window](RunReplayer& replayer) {
            window.setFrameStep([&replayer] { return replayer.stepFrame(); });
            window.run(nullptr);
        });
    }
    if (!start()) return 1;
    if (recording) {
        _recorder->listenToInput();
        window.setFrameStep(measuredFrame());
    }
    window.run(nullptr);
    return 0;
}

// One frame of a recorded window: the clock moves by the time the frame took.
std::function<bool()> GameHost::measuredFrame() {
    using std::chrono::steady_clock;
    return [this, start = steady_clock::now(), elapsed = int64_t{0}]() mutable {
        const int64_t now =
            std::chrono::duration_cast<std::chrono::microseconds>(steady_clock::now() - start)
                .count();
        const int64_t step = now - elapsed;
        elapsed = now;
        fw::Clock::advanceMicros(step);
        _recorder->frameStarts(step);
        fw::Director::getInstance()->mainLoop();
        return true;
    };
}

bool GameHost::startRecording(RunRecording::Timing timing, int64_t clockStartMicros) {
    _recordingStart.timing = timing;
    _recordingStart.clockStartMicros = clockStartMicros;
    _recorder = std::make_unique<RunRecorder>(_options.recordFile);
    std::string error;
    if (_recorder->open(_recordingStart, error)) return true;
    std::fprintf(stderr, "tidewick: %s\n", error.c_str());
    _recorder.reset();
    return false;
}

// What a script (or a replay) asks of the game and the host; in a recorded run each trip to the
// background and back and each host result is written down first.
ScriptHooks GameHost::gameHooks(AppDelegate& game) {
    ScriptHooks hooks;
    hooks.shot = [](const std::string& path) {
        fw::SceneRenderer::drawScene(fw::Director::getInstance()->getRunningScene(),
                                     fw::Renderer::current());
        return HeadlessRun::writeShot(path);
    };
    hooks.background = [this, &game] {
        if (_recorder) _recorder->record(RunRecording::Lifecycle{true});
        game.applicationDidEnterBackground();
    };
    hooks.foreground = [this, &game] {
        if (_recorder) _recorder->record(RunRecording::Lifecycle{false});
        game.applicationWillEnterForeground();
    };
    hooks.hostResult = [this](int operation, int result, bool success) {
        if (_recorder) _recorder->record(RunRecording::HostResult{operation, result, success});
        fw::HostCallbacks::invoke("commonProcessCallback", "(IIZ)V", {operation, result, success});
    };
    hooks.settings = [] { return SettingsDump::describeAll(); };
    return hooks;
}

// The script lines that set the game up or write outputs are recorded as they run.
void GameHost::recordCommands(ScriptRunner& runner) {
    using Words = const std::vector<std::string>&;
    for (const char* name : RunRecording::recordedCommands()) {
        const ScriptRunner::Command* command = runner.findCommand(name);
        if (command == nullptr) continue;
        runner.registerCommand(
            name, [this, name, inner = *command](Words words, const std::string& rest) {
                std::string line = name;
                for (const std::string& word : words)
                    line += " " + word;
                _recorder->record(RunRecording::ScriptLine{line});
                return inner(words, rest);
            });
    }
}

// The game without a window, as scripts and replays run it.
bool GameHost::startHeadless(AppDelegate& game) {
    fw::ResourcePreload::setDecodeBeforeGoingOn(true);
    // A scripted run plays on to its last line whatever the game asks.
    connectServices([] {});
    game.initGLContextAttrs();
    if (!HeadlessRun::prepare() || !launch(game)) return false;
    // Nobody watches a scripted run: only the frames it shoots are drawn.
    fw::Director::getInstance()->setFrameDrawer(nullptr);
    return true;
}

int GameHost::runReplay() {
    fw::Clock::useVirtual(_replay->header.clockStartMicros);
    AppDelegate game;
    return playBack(
        gameHooks(game), [this, &game] { return startHeadless(game); },
        [](RunReplayer& replayer) { replayer.playAll(); });
}

// Plays the recording by `drive` once `start` launched the game, with the journal and the
// recorded script lines' runner.
int GameHost::playBack(const ScriptHooks& hooks, const std::function<bool()>& start,
                       const std::function<void(RunReplayer&)>& drive) {
    ScriptRunner runner(hooks, _options.outputDirectory);
    PlayScriptCommands::registerWith(runner);
    RunReplayer::Targets targets;
    targets.lifecycle = [&hooks](bool background) {
        background ? hooks.background() : hooks.foreground();
    };
    targets.hostResult = hooks.hostResult;
    targets.scriptLine = [&runner](const std::string& line) {
        return runner.run(line) == ScriptRunner::kPassed ? std::string()
                                                         : line + ": " + runner.message();
    };
    RunReplayer replayer(*_replay, targets);
    if (!start()) return 1;
    WalletLedger ledger(_options.outputDirectory);
    if (!openLedger(ledger)) return ScriptRunner::kLineNotRunnable;
    drive(replayer);
    if (replayer.failure().empty()) return ScriptRunner::kPassed;
    std::fprintf(stderr, "tidewick: the replay stopped at %s\n", replayer.failure().c_str());
    return ScriptRunner::kLineNotRunnable;
}

bool GameHost::openLedger(WalletLedger& ledger) {
    if (ledger.open()) return true;
    std::fprintf(stderr, "tidewick: cannot write the journal in %s\n",
                 _options.outputDirectory.c_str());
    return false;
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
    const int64_t clockStart =
        _options.clockEpochSeconds.value_or(kDefaultScriptEpochSeconds) * 1000000 +
        RunSeed::clockOffsetMicros(_options.seed);
    fw::Clock::useVirtual(clockStart);
    const bool recording = !_options.recordFile.empty();
    if (recording && !startRecording(RunRecording::Timing::Fixed, clockStart))
        return ScriptRunner::kLineNotRunnable;
    AppDelegate game;
    if (!startHeadless(game)) return 1;
    if (recording) _recorder->listenToInput();
    WalletLedger ledger(_options.outputDirectory);
    if (!openLedger(ledger)) return ScriptRunner::kLineNotRunnable;
    ScriptRunner runner(gameHooks(game), _options.outputDirectory);
    PlayScriptCommands::registerWith(runner);
    SessionScriptCommands::registerWith(runner, _options.seed, _options.outputDirectory, ledger);
    if (recording) {
        recordCommands(runner);
        runner.stepper().setBeforeEachFrame([this] { _recorder->frameStarts(0); });
    }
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
