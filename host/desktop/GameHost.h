// The desktop host around the game: applies the command line (data and asset folders, the
// settings file, host settings, preset settings, the clock), connects the desktop stand-ins of
// the phone's services to the bridge, and runs the game in a window or headless with a script,
// or shows the gallery.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "desktop/CommandLine.h"
#include "desktop/DataFolderLock.h"
#include "desktop/RunRecording.h"
#include "desktop/ScriptRunner.h"

class AppDelegate;

namespace tidewick::host {

class DesktopServices;
class RunRecorder;
class RunReplayer;
class ScratchFolder;
class WalletLedger;

class GameHost {
public:
    explicit GameHost(HostOptions options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Exit code of a run that found another copy of the game on its data folder.
    static constexpr int kAlreadyRunning = 3;

    // Runs what the options ask for; answers the process exit code.
    int run();

private:
    bool prepare(std::string& error);
    bool checkCombination(std::string& error) const;
    bool readRecording(std::string& error);
    bool chooseDataDirectory(std::string& error);
    bool prepareStore(std::string& error);
    bool restoreRecordedStore(std::string& error);
    void describeRecordingStart();
    void findResources();
    bool readSettings(std::string& error);
    void useHostSettings(const std::map<std::string, std::string>& values);
    void connectServices(std::function<void()> exitLoop);
    bool startHeadless(AppDelegate& game);
    ScriptHooks gameHooks(AppDelegate& game);
    bool openLedger(WalletLedger& ledger);
    bool startRecording(RunRecording::Timing timing, int64_t clockStartMicros);
    std::function<bool()> measuredFrame();
    void recordCommands(ScriptRunner& runner);
    int playBack(const ScriptHooks& hooks, const std::function<bool()>& start,
                 const std::function<void(RunReplayer&)>& drive);
    int runGallery();
    int runWindowed();
    int runScript();
    int runReplay();
    int runEconomy();
    void shutDown();

    HostOptions _options;
    std::map<std::string, std::string> _hostSettings;
    std::unique_ptr<DesktopServices> _services;
    DataFolderLock _dataFolderLock;
    // The recording being made, and what it started from.
    std::unique_ptr<RunRecorder> _recorder;
    RunRecording::Header _recordingStart;
    // The recording being played back.
    std::optional<RunRecording> _replay;
    std::unique_ptr<ScratchFolder> _scratchData;
};

}  // namespace tidewick::host
