// Every host call of the game through the desktop backend: names, signatures and arguments,
// a host without the methods, the install check's app numbers and the photo round trip.
#include <gtest/gtest.h>

#include <memory>

#include "ShellTest.h"
#include "engine/GameDataManager.h"
#include "framework/platform/HostCallbacks.h"
#include "framework/platform/HostMethods.h"
#include "host/bridge/native/NativeHostBackend.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameSettings.h"
#include "support/LogCapture.h"

namespace {

using Strings = std::vector<std::string>;

class HostCallsTest : public fwtest::ShellTest {
protected:
    // Every operation that calls the host, once.
    void callEveryHostOperation() {
        // The order of these calls is the order in which the recorded list below expects them; a
        // new operation has to be added in both places.
        CFunctionalManager* bridge = CFunctionalManager::getInstance();
        bridge->CacheAdvertise();
        bridge->ShowAdvertise();
        bridge->ShowAdvertiseWithDelay();
        bridge->CacheVideoAds();
        bridge->ShowVedioAds();
        bridge->inAppPurchaseItem(7);
        bridge->SendEmail("");
        bridge->exitGame();
        bridge->OpenOtherApp(1);
        bridge->IsAppInstalled(2);
        // The photo callback does nothing, but it stays stored in the bridge after this call.
        bridge->upLoadPic([](const std::string&) {});
        // Kept in a member, because the two tests that use this helper expect different answers
        // from their hosts.
        _path = bridge->getUploadPicturePath("headIcon_21.png");
    }

    std::string _path;
};

TEST_F(HostCallsTest, EveryHostCallReachesItsMethodWithItsArguments) {
    // Set before the calls, since SendEmail passes this address on as the last part of its
    // argument.
    tidewick::GameSettings::get().set("supportEmail", "help@example.org");
    callEveryHostOperation();
    // Host names differ from the bridge's own, as in IAPPay for inAppPurchaseItem and exitProcess
    // for exitGame, and their odd spellings are part of the contract with the host. OpenOtherApp
    // sends the app's number, whereas IsAppInstalled turns the number into a package name first.
    // The empty text given to SendEmail leaves nothing before the first bar.
    EXPECT_EQ(_host.takeCalls(),
              (Strings{"CacheAdvertise", "ShowAdvertise", "ShowAdvertiseWithDelay", "CacheVideoAds",
                       "showVedioAds", "IAPPay 7",
                       "sendEmailBySys |Feedback From Tidewick|help@example.org", "exitProcess",
                       "OpenOtherApp 1", "IsAppInstalled com.morvani.brindlemoors", "selecteImage",
                       "getUploadPicturePath headIcon_21.png"}));
    EXPECT_EQ(_path, "/photos/headIcon_21.png");
}

TEST_F(HostCallsTest, AHostWithoutTheMethodsDoesNothingAndOnlyThePicturePathIsLogged) {
    // Replaces the recording host with a backend on which no methods were registered, so each call
    // meets a host that does not know it.
    fw::HostMethods::setBackend(std::make_unique<tidewick::NativeHostBackend>());
    fwtest::LogCapture log;
    callEveryHostOperation();
    EXPECT_EQ(_path, "");
    // With nobody to ask, an app counts as not installed.
    EXPECT_FALSE(CFunctionalManager::getInstance()->IsAppInstalled(1));
    // Thirteen calls were made by now and just one may have left a line. The check is an ASSERT
    // because the next ones index into the list.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, fw::LogLevel::Info);
    EXPECT_EQ(log.lines()[0].tag, "CFunctionalManager");
    EXPECT_EQ(log.lines()[0].message, "jni:getUploadPicturePath not exist!!!!!");
}

TEST_F(HostCallsTest, TheInstallCheckAsksTheHostOnlyForPromotedApps) {
    // Apps 1 and 3 are installed; app 2 is promoted but absent, which separates a real no from the
    // host from a number that is never asked about.
    _host.installedPackages = {"com.morvani.pelicorra", "com.morvani.quorvantis"};
    CFunctionalManager* bridge = CFunctionalManager::getInstance();
    const std::pair<int, bool> cases[] = {{1, true},  {2, false},  {3, true},   {0, false},
                                          {4, false}, {-1, false}, {100, false}};
    for (const auto& [app, installed] : cases) {
        EXPECT_EQ(bridge->IsAppInstalled(app), installed) << app;
    }
    // Seven questions lead to three host calls. The numbers 0, 4, -1 and 100 stand for no promoted
    // app and are answered false without reaching the host.
    EXPECT_EQ(_host.takeCalls(), (Strings{"IsAppInstalled com.morvani.pelicorra",
                                          "IsAppInstalled com.morvani.brindlemoors",
                                          "IsAppInstalled com.morvani.quorvantis"}));
}

TEST_F(HostCallsTest, ThePickedPhotoReachesTheStoredCallbackOnly) {
    // Plays the host's part when a photo has been picked.
    const auto deliver = [](const std::string& path) {
        fw::HostCallbacks::invoke("getUpLoadImageCallBack", "(Ljava/lang/String;)V", {path});
    };
    deliver("/photos/early.png");  // before any request: nothing to call

    Strings photos;
    // Only one callback is stored at a time: the second request replaces the first, whose callback
    // is then never run. Both requests still reach the host, so it is asked twice while one photo
    // is delivered.
    CFunctionalManager::getInstance()->upLoadPic(
        [&](const std::string& path) { photos.push_back("first " + path); });
    CFunctionalManager::getInstance()->upLoadPic(
        [&](const std::string& path) { photos.push_back("second " + path); });
    deliver("/photos/me.png");
    EXPECT_EQ(photos, Strings{"second /photos/me.png"});
    EXPECT_EQ(_host.takeCalls(), (Strings{"selecteImage", "selecteImage"}));
}

TEST_F(HostCallsTest, ThePhotoCallbackMayAskForTheNextPhoto) {
    Strings photos;
    // This callback stores a new one in the bridge while it is itself running. The bridge must not
    // destroy the running callback by this, nor clear the new one afterwards, or the second photo
    // would be lost.
    CFunctionalManager::PhotoCallback again = [&](const std::string& path) {
        photos.push_back(path);
        CFunctionalManager::getInstance()->upLoadPic(
            [&](const std::string& next) { photos.push_back("next " + next); });
    };
    CFunctionalManager::getInstance()->upLoadPic(again);
    // The first delivery runs the outer callback, which asks again; the second must reach only the
    // inner one, hence the prefix on b.png alone.
    fw::HostCallbacks::invoke("getUpLoadImageCallBack", "(Ljava/lang/String;)V",
                              {std::string("a.png")});
    fw::HostCallbacks::invoke("getUpLoadImageCallBack", "(Ljava/lang/String;)V",
                              {std::string("b.png")});
    EXPECT_EQ(photos, (Strings{"a.png", "next b.png"}));
}

TEST_F(HostCallsTest, TheHeadIconCallbacksNameCountAndRaiseTheIcons) {
    using fw::HostCallbacks;
    // The name is built from the number alone, so 21 gets one although only 20 icons exist so far.
    EXPECT_EQ(HostCallbacks::invoke("getHeadIconName", "(I)Ljava/lang/String;", {21}),
              fw::HostValue(std::string("headIcon_21.png")));
    // The answer is an optional holding a variant, so it is unwrapped and then read as an int; a
    // missing callback would break the test here.
    const int before = std::get<int>(*HostCallbacks::invoke("getCurrentHeadIconNum", "()I", {}));
    EXPECT_EQ(before, 20);
    HostCallbacks::invoke("addCurrentHeadIconNum", "()V", {});
    // Raised by one, the count must agree when read through the callback and in the engine's own
    // field, as both are the same counter.
    EXPECT_EQ(HostCallbacks::invoke("getCurrentHeadIconNum", "()I", {}), fw::HostValue(21));
    EXPECT_EQ(GameDataManager::headIconNum, 21);
}

TEST_F(HostCallsTest, NewRandomIsTheCurrentSecondModulo100) {
    // The fixture's clock stands at 1767225600 s, a multiple of 100.
    EXPECT_EQ(fw::HostCallbacks::invoke("newRandom", "()I", {}), fw::HostValue(0));
    // Moves the fixture's clock on to 1767225737, whose remainder by 100 is 37. A value above 100
    // seconds was taken, so a plain count of elapsed seconds would not pass.
    stepSeconds(137);
    EXPECT_EQ(fw::HostCallbacks::invoke("newRandom", "()I", {}), fw::HostValue(37));
}

}  // namespace
