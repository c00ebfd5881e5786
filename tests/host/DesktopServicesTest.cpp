// The desktop's stand-ins for the phone's services: each host method gives the result a phone
// host would, through the game's host callback, at the next frame.
#include "desktop/DesktopServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/platform/HostCallbacks.h"
#include "framework/platform/HostMethods.h"
#include "host/bridge/native/NativeHostBackend.h"
#include "support/FrameworkTest.h"

namespace {

using tidewick::host::DesktopServices;

// Calls take the game's own path: HostMethods passes them to the backend, the services registered
// there act on them, and the outcome returns through HostCallbacks into results, mostly with the
// next stepped frame.
class DesktopServicesTest : public fwtest::FrameworkTest {
protected:
    // May be called again within a test to change the settings. It replaces the services, the
    // backend and the callback, but leaves results alone, so one list covers both rounds.
    void install(DesktopServices::Settings settings) {
        services = std::make_unique<DesktopServices>(std::move(settings), [this] { ++exits; });
        auto backend = std::make_unique<tidewick::NativeHostBackend>();
        services->registerWith(*backend);
        fw::HostMethods::setBackend(std::move(backend));
        // The signature is in JNI form: two ints and a boolean in, nothing back.
        fw::HostCallbacks::set("commonProcessCallback", "(IIZ)V", [this](int op, int r, bool ok) {
            // The flag is stored as 1 or 0 so that a result fits into a plain list of ints.
            results.push_back({op, r, ok ? 1 : 0});
        });
    }
    void TearDown() override {
        // The services go while the framework under them is still up.
        services.reset();
        FrameworkTest::TearDown();
    }
    // A stand-in xdg-open on PATH that writes its argument into a file.
    std::string fakeXdgOpen() {
        const std::string bin = dataDirectory().file("bin");
        std::filesystem::create_directories(bin);
        const std::string script = bin + "/xdg-open";
        // The temporary stream closes at the end of the statement, so the script is complete on
        // disk before it is made executable and run.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > "
                              << dataDirectory().file("opened") << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // Put in front of the old PATH, so this script is found before a real xdg-open while the
        // shell's own tools can still be found.
        setenv("PATH", (bin + ":" + std::getenv("PATH")).c_str(), 1);
        return dataDirectory().file("opened");
    }

    std::unique_ptr<DesktopServices> services;
    std::vector<std::vector<int>> results;
    int exits = 0;
};

TEST_F(DesktopServicesTest, PurchasesSucceedOrAreDeclinedAtTheNextFrame) {
    install({});
    fw::HostMethods::callVoid("IAPPay", "(I)V", 3);
    EXPECT_TRUE(results.empty());
    stepFrames(1);
    install({{"purchases", "decline"}});
    fw::HostMethods::callVoid("IAPPay", "(I)V", 4);
    stepFrames(1);
    // Operation 6, then the item that was bought, then the flag, which is 0 for the declined one.
    EXPECT_EQ(results, (std::vector<std::vector<int>>{{6, 3, 1}, {6, 4, 0}}));
}

TEST_F(DesktopServicesTest, VideosReportAvailableThenWatchedOrSkipped) {
    install({});
    fw::HostMethods::callVoid("CacheVideoAds", "()V");
    fw::HostMethods::callVoid("showVedioAds", "()V");
    stepFrames(1);
    install({{"videoOutcome", "skip"}});
    fw::HostMethods::callVoid("showVedioAds", "()V");
    stepFrames(1);
    // Code 200 answers the caching call, 201 a watched video and 202 a skipped one. The flag is 1
    // even for the skipped one, so the code alone tells them apart.
    EXPECT_EQ(results,
              (std::vector<std::vector<int>>{{100, 200, 1}, {100, 201, 1}, {100, 202, 1}}));
}

TEST_F(DesktopServicesTest, OverlaysHoldTheVideoResultUntilTheyEnd) {
    install({});
    std::function<void()> finish;
    // Keeps the completion function instead of calling it, so the test decides when the overlay
    // ends.
    services->setOverlayPresenter(
        [&](const std::string&, float, std::function<void()> done) { finish = std::move(done); });
    fw::HostMethods::callVoid("showVedioAds", "()V");
    stepFrames(2);
    EXPECT_TRUE(results.empty());
    finish();
    // Ending the overlay only queues the result; it still takes a frame to arrive.
    stepFrames(1);
    EXPECT_EQ(results, (std::vector<std::vector<int>>{{100, 201, 1}}));
}

TEST_F(DesktopServicesTest, InstalledAppsComeFromTheSetting) {
    // The setting is a comma-separated list, and the check below finds its second entry.
    install({{"installedApps", "com.a.one,com.b.two"}});
    EXPECT_TRUE(fw::HostMethods::callBool("IsAppInstalled", "(Ljava/lang/String;)Z", "com.b.two"));
    EXPECT_FALSE(fw::HostMethods::callBool("IsAppInstalled", "(Ljava/lang/String;)Z", "com.c"));
}

TEST_F(DesktopServicesTest, MailOpensAnEncodedMailtoLinkWithoutAShell) {
    const std::string opened = fakeXdgOpen();
    install({});
    // The subject is the second argument and the address the third, though the address comes first
    // in the link.
    fw::HostMethods::callVoid("sendEmailBySys",
                              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "",
                              "Feedback From Tidewick", "help@example.org; rm -rf ~");
    // The opener runs as a process of its own, so this gives it up to 200 * 10 ms, two seconds, to
    // create its file.
    for (int i = 0; i < 200 && !std::filesystem::exists(opened); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::string link;
    std::getline(std::ifstream(opened), link);
    // The whole address arrives as one argument, with the semicolon as %3B and each space as %20,
    // while @ and ~ stay as they are.
    EXPECT_EQ(link,
              "mailto:help@example.org%3B%20rm%20-rf%20~?subject=Feedback%20From%20Tidewick&body=");
}

TEST_F(DesktopServicesTest, PickedPhotoIsStoredUnderTheGamesNameAndReported) {
    const std::string picture = dataDirectory().file("me.png");
    std::ofstream(picture) << "picture";
    setenv("PATH", "/nonexistent", 1);  // no file chooser: the setting's photo is taken
    install({{"photo", picture}});
    // The current number names the new photo, headIcon_2.png, and is then raised to 3 for the next
    // one.
    int count = 2;
    std::string reported;
    fw::HostCallbacks::set("getCurrentHeadIconNum", "()I", [&] { return count; });
    fw::HostCallbacks::set("getHeadIconName", "(I)Ljava/lang/String;",
                           [](int n) { return "headIcon_" + std::to_string(n) + ".png"; });
    fw::HostCallbacks::set("addCurrentHeadIconNum", "()V", [&] { ++count; });
    fw::HostCallbacks::set("getUpLoadImageCallBack", "(Ljava/lang/String;)V",
                           [&](std::string path) { reported = path; });
    fw::HostMethods::callVoid("selecteImage", "()V");
    stepFrames(1);
    const std::string stored = DesktopServices::photoFolder() + "/headIcon_2.png";
    EXPECT_EQ(reported, stored);
    EXPECT_EQ(count, 3);
    // Asks as the game would, by bare file name, and gets the full path back.
    const auto path = [](const char* name) {
        return fw::HostMethods::callString("getUploadPicturePath",
                                           "(Ljava/lang/String;)Ljava/lang/String;", name);
    };
    EXPECT_EQ(path("headIcon_2.png"), stored);
    EXPECT_EQ(path("headIcon_9.png"), "");
    // A name that leads out of the photo folder gets the same empty answer as a missing photo.
    EXPECT_EQ(path("../settings.db"), "");
}

TEST_F(DesktopServicesTest, ExitEndsTheLoop) {
    install({});
    fw::HostMethods::callVoid("exitProcess", "()V");
    // The exit function runs within the call itself; no frame is stepped here.
    EXPECT_EQ(exits, 1);
}

}  // namespace
