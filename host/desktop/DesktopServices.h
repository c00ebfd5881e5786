// The desktop's stand-ins for the phone's platform services, registered as the host's static
// methods: interstitials and reward videos as short placeholder overlays, purchases that succeed
// at once (or are declined), installed apps from a setting, links and mail through xdg-open,
// photo picking through a file chooser (or a path from a setting), and exit. Every result
// reaches the game through its host callbacks, on the main thread, at the next frame at the
// earliest, as a phone's would.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tidewick {
class NativeHostBackend;
}

namespace tidewick::host {

class DesktopServices {
public:
    using Settings = std::map<std::string, std::string>;

    // Host settings read: "purchases" (accept | decline), "installedApps" (comma-separated
    // package ids), "photo" (a picture file used when no file chooser exists), "videoOutcome"
    // (reward | skip).
    DesktopServices(Settings settings, std::function<void()> exitLoop);

    // Registers every host method on the backend.
    void registerWith(NativeHostBackend& backend);

    // The overlays the host draws for an interstitial or a video: shown for `seconds`, then
    // `done` runs. Installed by the windowed host; without it the overlay is skipped.
    using OverlayPresenter =
        std::function<void(const std::string& caption, float seconds, std::function<void()> done)>;
    void setOverlayPresenter(OverlayPresenter presenter) { _overlay = std::move(presenter); }

    // Where uploaded photos are kept (the data directory's "Documents/").
    static std::string photoFolder();

private:
    void report(int operation, int result, bool success);
    void showInterstitial();
    void showVideo();
    void purchase(int item);
    void sendMail(const std::string& body, const std::string& subject, const std::string& to);
    void pickPhoto();
    void storePhoto(const std::string& picked);
    bool isInstalled(const std::string& packageId) const;
    std::string uploadedPicturePath(const std::string& name) const;
    static void openLink(const std::string& link);

    Settings _settings;
    std::function<void()> _exitLoop;
    OverlayPresenter _overlay;
    bool _interstitialReady = false;
};

}  // namespace tidewick::host
