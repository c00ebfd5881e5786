// The desktop's stand-ins for the phone's platform services.
#include "desktop/DesktopServices.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <thread>

#include "desktop/ExternalProgram.h"
#include "framework/base/Director.h"
#include "framework/base/Log.h"
#include "framework/base/Scheduler.h"
#include "framework/platform/DataDirectory.h"
#include "framework/platform/HostCallbacks.h"
#include "host/bridge/native/NativeHostBackend.h"

namespace tidewick::host {
namespace {

// The game's calls arrive through the callables that registerWith puts on the backend, and results
// return as host callbacks. Purchases and videos answer through report; a picked photo goes
// through storePhoto, which asks the game for a file name, copies the picture and hands back its
// path. Both are posted to the main thread, so the game's call has returned before its answer
// comes. The callables, timers and posted functions hold a plain `this`, so this object must
// outlive them.
constexpr const char* kLogTag = "DesktopServices";
// kPurchase and kVideo go to the callback as its operation, the other three codes as a video's
// result. A purchase puts its item number in the result's place.
constexpr int kPurchase = 6;
constexpr int kVideo = 100;
constexpr int kVideoAvailable = 200;
constexpr int kVideoWatched = 201;
constexpr int kVideoSkipped = 202;
constexpr float kInterstitialSeconds = 2.0f;
constexpr float kInterstitialDelaySeconds = 1.0f;
constexpr float kVideoSeconds = 3.0f;

fw::Scheduler& scheduler() {
    return *fw::Director::getInstance()->getScheduler();
}

// Empty items are dropped, so "a,,b" gives two items and an empty text gives none. Spaces are
// kept: "a, b" yields " b", which does not equal "b".
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

// Works byte by byte, so a UTF-8 letter becomes several escapes; a space, 0x20, becomes "%20". The
// unsigned char matters: std::isalnum must not be given a negative value, and the shift must yield
// an index from 0 to 15. '@' is kept for mail addresses.
std::string percentEncoded(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '@') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// A photo's name must stay a plain file name inside the photo folder.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

}  // namespace

DesktopServices::DesktopServices(Settings settings, std::function<void()> exitLoop)
    : _settings(std::move(settings)), _exitLoop(std::move(exitLoop)) {}

std::string DesktopServices::photoFolder() {
    return fw::DataDirectory::get() + "/Documents";
}

// Calls are matched by name and signature, so the spellings here, odd ones included, must stay as
// the caller uses them, and each lambda's types must fit its signature.
void DesktopServices::registerWith(NativeHostBackend& backend) {
    backend.add("CacheAdvertise", "()V", [this] { _interstitialReady = true; });
    backend.add("ShowAdvertise", "()V", [this] { showInterstitial(); });
    backend.add("ShowAdvertiseWithDelay", "()V", [this] {
        // Whether an interstitial is ready is tested when the timer fires, so one cached during
        // the delay is still shown.
        scheduler().schedule([this](float) { showInterstitial(); }, this, 0, 0,
                             kInterstitialDelaySeconds, false, "interstitialDelay");
    });
    // Nothing is loaded: a video is reported as available straight away.
    backend.add("CacheVideoAds", "()V", [this] { report(kVideo, kVideoAvailable, true); });
    backend.add("showVedioAds", "()V", [this] { showVideo(); });
    backend.add("IAPPay", "(I)V", [this](int item) { purchase(item); });
    backend.add("sendEmailBySys", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                [this](std::string body, std::string subject, std::string to) {
                    sendMail(body, subject, to);
                });
    backend.add("exitProcess", "()V", [this] {
        if (_exitLoop) _exitLoop();
    });
    backend.add("OpenOtherApp", "(I)V", [this](int app) {
        const auto links = splitList(_settings["storeLinks"]);
        // The app number counts from 1, so app 2 opens the second link. Without the setting the
        // list is empty and the call is merely logged.
        if (app >= 1 && app <= static_cast<int>(links.size())) return openLink(links[app - 1]);
        fw::Log::info(kLogTag, "store page of promoted app " + std::to_string(app));
    });
    backend.add("IsAppInstalled", "(Ljava/lang/String;)Z",
                [this](std::string packageId) { return isInstalled(packageId); });
    backend.add("selecteImage", "()V", [this] { pickPhoto(); });
    backend.add("getUploadPicturePath", "(Ljava/lang/String;)Ljava/lang/String;",
                [this](std::string name) { return uploadedPicturePath(name); });
}

// The three values are captured by copy because the posted function runs after this call has
// returned.
void DesktopServices::report(int operation, int result, bool success) {
    scheduler().performFunctionInMainThread([operation, result, success] {
        fw::HostCallbacks::invoke("commonProcessCallback", "(IIZ)V", {operation, result, success});
    });
}

void DesktopServices::showInterstitial() {
    if (!_interstitialReady) return;
    // Each caching allows one showing, and it is used up even when no overlay presenter is
    // installed.
    _interstitialReady = false;
    if (_overlay) _overlay("Advertisement", kInterstitialSeconds, [] {});
}

// Any setting but "skip", a missing one included, counts as watched. The success flag is true
// either way, so the result code is what tells a skipped video from a watched one. Without a
// presenter the outcome is reported without the wait.
void DesktopServices::showVideo() {
    const int outcome = _settings["videoOutcome"] == "skip" ? kVideoSkipped : kVideoWatched;
    if (!_overlay) return report(kVideo, outcome, true);
    _overlay("Reward video", kVideoSeconds, [this, outcome] { report(kVideo, outcome, true); });
}

void DesktopServices::purchase(int item) {
    // Anything but "decline" succeeds, and the item number goes back as the result so that the
    // game can tell which purchase is answered.
    report(kPurchase, item, _settings["purchases"] != "decline");
}

void DesktopServices::sendMail(const std::string& body, const std::string& subject,
                               const std::string& to) {
    // The parts are encoded one by one, so that an '&' in the subject does not start a new field:
    // "A&B" becomes "A%26B".
    openLink("mailto:" + percentEncoded(to) + "?subject=" + percentEncoded(subject) +
             "&body=" + percentEncoded(body));
}

void DesktopServices::openLink(const std::string& link) {
    if (ExternalProgram::start("xdg-open", {link})) return;
    fw::Log::info(kLogTag, "no xdg-open to open " + link);
}

bool DesktopServices::isInstalled(const std::string& packageId) const {
    const auto found = _settings.find("installedApps");
    if (found == _settings.end()) return false;
    const auto apps = splitList(found->second);
    // Compares whole package ids, so "com.a" does not match an entry "com.a.b".
    return std::find(apps.begin(), apps.end(), packageId) != apps.end();
}

// Both ways of getting a picture end in storePhoto on the main thread: the file chooser if zenity
// is found, otherwise the path in the "photo" setting.
void DesktopServices::pickPhoto() {
    if (ExternalProgram::find("zenity").empty()) {
        const auto photo = _settings.find("photo");
        if (photo == _settings.end()) return fw::Log::info(kLogTag, "no file chooser and no photo");
        const std::string picked = photo->second;
        return scheduler().performFunctionInMainThread([this, picked] { storePhoto(picked); });
    }
    // The chooser waits for the player: it runs beside the game, which goes on drawing.
    std::thread([this] {
        const auto chosen =
            ExternalProgram::capture("zenity", {"--file-selection", "--title=Choose a photo",
                                                "--file-filter=Pictures | *.png *.jpg *.jpeg"});
        // A cancelled or failed choice ends here, and the game gets no callback for it.
        if (!chosen || chosen->empty()) return;
        std::string picked = *chosen;
        // zenity ends its output with a newline, which would otherwise become part of the file
        // name and make the copy fail.
        while (!picked.empty() && picked.back() == '\n')
            picked.pop_back();
        // storePhoto calls into the game, so it must not run on this thread. The path is copied
        // because the thread's locals are gone by then.
        scheduler().performFunctionInMainThread([this, picked] { storePhoto(picked); });
    }).detach();
}

// The order matters: the game's current number gives the file name, the picture is copied under
// it, and only then is the number advanced and the path announced. A failed copy returns before
// that, so the next attempt gets the same number.
void DesktopServices::storePhoto(const std::string& picked) {
    const auto number = fw::HostCallbacks::invoke("getCurrentHeadIconNum", "()I", {});
    // Without an answer the number is 0; without a name the file name stays empty and is refused
    // below.
    const int n = number ? std::get<int>(*number) : 0;
    const auto name = fw::HostCallbacks::invoke("getHeadIconName", "(I)Ljava/lang/String;", {n});
    const std::string fileName = name ? std::get<std::string>(*name) : std::string();
    if (!isPlainFileName(fileName)) return fw::Log::warning(kLogTag, "bad photo name");
    std::error_code error;
    // A failure here is not tested by itself: copy_file sets `error` anew and fails if the folder
    // is missing.
    std::filesystem::create_directories(photoFolder(), error);
    const std::string destination = photoFolder() + "/" + fileName;
    std::filesystem::copy_file(picked, destination,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) return fw::Log::warning(kLogTag, "could not copy the photo " + picked);
    fw::HostCallbacks::invoke("addCurrentHeadIconNum", "()V", {});
    fw::HostCallbacks::invoke("getUpLoadImageCallBack", "(Ljava/lang/String;)V", {destination});
}

// Answers an empty string for a name with a slash, a missing file or a folder. The error_code
// overload makes a failed lookup count as "no such file" instead of throwing.
std::string DesktopServices::uploadedPicturePath(const std::string& name) const {
    if (!isPlainFileName(name)) return {};
    const std::string path = photoFolder() + "/" + name;
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? path : std::string();
}

}  // namespace tidewick::host
