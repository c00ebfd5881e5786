// A desktop host for tests: installs the native bridge backend with every static host method the
// game calls, each recording its call ("IAPPay 7", "sendEmailBySys body|subject|address"), and
// with answers a test can set. Tests read what the game asked of the host, and can take a
// method away to see the game cope without it.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace tidewick {
class NativeHostBackend;
}

namespace fwtest {

class RecordingHost {
public:
    // Installs itself as the bridge backend (the fixture's tear-down uninstalls it).
    RecordingHost();
    // Uninstalls itself when it is still the backend.
    ~RecordingHost();
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    // Every call so far, in order, and a fresh record.
    std::vector<std::string> takeCalls();
    // Takes one method away, as a host without it.
    void remove(const std::string& name, const std::string& signature);

    // Answers: which package ids are installed, and the folder of uploaded photos.
    std::set<std::string> installedPackages;
    std::string uploadFolder = "/photos/";

private:
    void record(std::string call) { _calls.push_back(std::move(call)); }

    tidewick::NativeHostBackend* _backend;
    std::vector<std::string> _calls;
};

}  // namespace fwtest
