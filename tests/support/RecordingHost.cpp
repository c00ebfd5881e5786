// A desktop host for tests that records every host method call of the game.
#include "support/RecordingHost.h"

#include <memory>

#include "framework/platform/HostMethods.h"
#include "host/bridge/native/NativeHostBackend.h"

namespace fwtest {

namespace {

// Host methods without arguments or result share one kind of handler, which records the bare name.
// The spellings are lookup keys, so they must match the game's calls exactly. The literals live
// for the whole run, so a handler may keep the pointer.
constexpr const char* kVoidMethods[] = {"CacheAdvertise", "ShowAdvertise", "ShowAdvertiseWithDelay",
                                        "CacheVideoAds",  "showVedioAds",  "exitProcess",
                                        "selecteImage"};

}  // namespace

RecordingHost::RecordingHost() {
    auto backend = std::make_unique<tidewick::NativeHostBackend>();
    // Kept because the move below gives ownership away; the destructor and remove() still need the
    // address.
    _backend = backend.get();
    for (const char* name : kVoidMethods) {
        _backend->add(name, "()V", [this, name] { record(name); });
    }
    _backend->add("IAPPay", "(I)V", [this](int item) { record("IAPPay " + std::to_string(item)); });
    _backend->add("OpenOtherApp", "(I)V",
                  [this](int app) { record("OpenOtherApp " + std::to_string(app)); });
    _backend->add(
        "sendEmailBySys", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        [this](const std::string& body, const std::string& subject, const std::string& address) {
            record("sendEmailBySys " + body + "|" + subject + "|" + address);
        });
    // The set is read at call time, so a test can change installedPackages after construction.
    _backend->add("IsAppInstalled", "(Ljava/lang/String;)Z", [this](const std::string& id) {
        record("IsAppInstalled " + id);
        return installedPackages.count(id) > 0;
    });
    _backend->add("getUploadPicturePath", "(Ljava/lang/String;)Ljava/lang/String;",
                  [this](const std::string& name) {
                      record("getUploadPicturePath " + name);
                      return uploadFolder + name;
                  });
    fw::HostMethods::setBackend(std::move(backend));
}

RecordingHost::~RecordingHost() {
    // Only the pointer is compared, so a backend that someone else installed later stays in place.
    if (fw::HostMethods::getBackend() == _backend) fw::HostMethods::setBackend(nullptr);
}

// The swap leaves _calls empty, so the next take starts from here.
std::vector<std::string> RecordingHost::takeCalls() {
    std::vector<std::string> calls;
    calls.swap(_calls);
    return calls;
}

void RecordingHost::remove(const std::string& name, const std::string& signature) {
    _backend->remove(name, signature);
}

}  // namespace fwtest
