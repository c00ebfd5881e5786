// The desktop host around the game: applies the command line (data and asset folders, the
// settings file, host settings, preset settings, the clock), connects the desktop stand-ins of
// the phone's services to the bridge, and runs the game in a window or headless with a script,
// or shows the gallery.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "desktop/CommandLine.h"
#include "desktop/DataFolderLock.h"

namespace tidewick::host {

class DesktopServices;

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
    void findResources();
    bool readSettings(std::string& error);
    void connectServices(std::function<void()> exitLoop);
    int runGallery();
    int runWindowed();
    int runScript();
    int runEconomy();
    void shutDown();

    HostOptions _options;
    std::map<std::string, std::string> _hostSettings;
    std::unique_ptr<DesktopServices> _services;
    DataFolderLock _dataFolderLock;
};

}  // namespace tidewick::host
