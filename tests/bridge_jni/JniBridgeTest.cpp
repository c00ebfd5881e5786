// The JNI backend against a real Java virtual machine: every host method of the game called with
// its real signature on a stand-in host activity, methods the host lacks or that throw, texts
// in UTF-8, every native callback called from Java, and a host class named at run time.
#include <jni.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/base/Log.h"
#include "framework/platform/HostCallbacks.h"
#include "framework/platform/HostMethods.h"
#include "host/bridge/jni/JniBridge.h"
#include "host/bridge/jni/JniStrings.h"
#include "profile/User.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameSettings.h"
#include "support/FrameworkTest.h"
#include "support/LogCapture.h"

namespace {

using fw::HostArguments;
using fw::HostValue;

constexpr const char* kString = "Ljava/lang/String;";

// One virtual machine for the process (the invocation interface allows no second one).
JavaVM* virtualMachine() {
    // The lambda runs on the first call only, and its result is kept even when it is null, so a
    // failed creation is not tried again.
    static JavaVM* vm = [] {
        // JavaVMOption holds only a pointer to the characters, so the string they belong to must
        // outlive the creation call.
        static std::string classPath =
            std::string("-Djava.class.path=") + TIDEWICK_JNI_TEST_CLASSES;
        // -Xrs reduces the VM's own use of operating system signals, and -Xcheck:jni makes it
        // check the arguments and state of JNI calls, so a misuse by the bridge shows up during
        // these tests.
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr},
                                  {const_cast<char*>("-Xcheck:jni"), nullptr}};
        JavaVMInitArgs arguments{};
        arguments.version = JNI_VERSION_1_8;
        arguments.nOptions = sizeof(options) / sizeof(options[0]);
        arguments.options = options;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        // The thread that creates the VM is attached to it from then on, which is why SetUp can
        // ask for its environment with GetEnv instead of attaching.
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
            return static_cast<JavaVM*>(nullptr);
        }
        return created;
    }();
    return vm;
}

// Every test runs against the same VM and the same loaded host class, whose static fields outlive
// a test. SetUp therefore has to bring the class, the bridge backend and the host's records and
// texts back to a known state. The helpers talk to the host through plain JNI, so what they
// observe does not depend on the bridge's path for host calls.
class JniBridgeTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ASSERT_NE(virtualMachine(), nullptr);
        ASSERT_EQ(virtualMachine()->GetEnv(reinterpret_cast<void**>(&_env), JNI_VERSION_1_6),
                  JNI_OK);
        // Loading the host class loads the game ("tidewick"), whose load hook installs the bridge.
        _host = _env->FindClass(TIDEWICK_HOST_CLASS);
        // A failed lookup leaves a Java exception pending. ExceptionDescribe prints it and clears
        // it, so the cause is in the output before the assertion below ends the test.
        if (_env->ExceptionCheck()) _env->ExceptionDescribe();
        ASSERT_NE(_host, nullptr);
        // The class loads once per process: for every test after the first, the bridge the
        // fixture let go is installed again as the load hook did, and the host's records of
        // earlier tests are dropped.
        if (fw::HostMethods::getBackend() == nullptr)
            tidewick::JniBridge::install(virtualMachine(), tidewick::JniBridge::buildHostClass());
        ASSERT_NE(fw::HostMethods::getBackend(), nullptr);
        takeCalls();
        // Both fields are static in Java and keep what the last test wrote. The folder is the
        // prefix of the picture path: "/photos/" and "x.png" give "/photos/x.png".
        setHostText("installedPackage", "");
        setHostText("uploadFolder", "/photos/");
    }

    // Looks up a static method by name and signature, calls it with the argument array and
    // converts the returned Java string to UTF-8. The signature must be one that returns a String,
    // since the result is cast to jstring. An exception thrown by the Java method fails the test
    // here.
    std::string callJavaText(jclass owner, const char* method, const char* signature,
                             const std::vector<jvalue>& arguments = {}) {
        jmethodID id = _env->GetStaticMethodID(owner, method, signature);
        auto text =
            static_cast<jstring>(_env->CallStaticObjectMethodA(owner, id, arguments.data()));
        EXPECT_FALSE(_env->ExceptionCheck());
        return tidewick::JniStrings::toUtf8(_env, text);
    }

    // Reading also empties the record, so a second call returns only what was recorded in between.
    // Several records come back in call order, joined by newlines.
    std::string takeCalls() { return callJavaText(_host, "takeCalls", "()Ljava/lang/String;"); }

    // A null value stores a Java null in the field, which is not the same as the empty text: with
    // a null upload folder the host answers null for a picture path.
    void setHostText(const char* field, const char* value) {
        jfieldID id = _env->GetStaticFieldID(_host, field, kString);
        _env->SetStaticObjectField(_host, id, value ? _env->NewStringUTF(value) : nullptr);
    }

    // FindClass wants the package with slashes; the test that installs this class by name passes
    // the dotted form instead.
    jclass renamedHost() {
        return _env->FindClass((std::string(TIDEWICK_HOST_PACKAGE) + "/RenamedHost").c_str());
    }

    // A JNIEnv is valid only on the thread it was obtained for. Code on another thread must not
    // use this one; the worker test goes through HostMethods.
    JNIEnv* _env = nullptr;
    jclass _host = nullptr;
};

// One host call and what must come of it: the value answered and the line the host records. An
// answer of {} is the empty HostValue, which is what void methods give.
struct HostCall {
    const char* name;
    std::string signature;
    HostArguments arguments;
    HostValue answer;
    const char* recorded;
};

TEST_F(JniBridgeTest, EveryHostMethodIsCalledWithItsRealSignature) {
    // The host reports this one package as installed, so of the two IsAppInstalled rows the first
    // answers true and the second false.
    setHostText("installedPackage", "com.morvani.brindlemoors");
    // The parameter part of a signature taking one string: text + "Z" makes
    // "(Ljava/lang/String;)Z", and text + kString makes the one that also returns a string.
    const std::string text = std::string("(") + kString + ")";
    const std::vector<HostCall> table = {
        {"CacheAdvertise", "()V", {}, {}, "CacheAdvertise"},
        {"ShowAdvertise", "()V", {}, {}, "ShowAdvertise"},
        {"ShowAdvertiseWithDelay", "()V", {}, {}, "ShowAdvertiseWithDelay"},
        {"CacheVideoAds", "()V", {}, {}, "CacheVideoAds"},
        {"showVedioAds", "()V", {}, {}, "showVedioAds"},
        {"IAPPay", "(I)V", {7}, {}, "IAPPay 7"},
        {"sendEmailBySys",
         std::string("(") + kString + kString + kString + ")V",
         {std::string(""), std::string("Feedback From Tidewick"), std::string("help@example.org")},
         {},
         "sendEmailBySys |Feedback From Tidewick|help@example.org"},
        {"exitProcess", "()V", {}, {}, "exitProcess"},
        {"OpenOtherApp", "(I)V", {1}, {}, "OpenOtherApp 1"},
        {"IsAppInstalled",
         text + "Z",
         {std::string("com.morvani.brindlemoors")},
         true,
         "IsAppInstalled com.morvani.brindlemoors"},
        {"IsAppInstalled",
         text + "Z",
         {std::string("com.morvani.quorvantis")},
         false,
         "IsAppInstalled com.morvani.quorvantis"},
        {"selecteImage", "()V", {}, {}, "selecteImage"},
        {"getUploadPicturePath",
         text + kString,
         {std::string("headIcon_21.png")},
         std::string("/photos/headIcon_21.png"),
         "getUploadPicturePath headIcon_21.png"},
    };
    for (const HostCall& call : table) {
        SCOPED_TRACE(call.name);
        const std::optional<HostValue> answer =
            fw::HostMethods::call(call.name, call.signature, call.arguments);
        // A void method that ran still answers a filled optional holding the empty value; nullopt
        // is for calls that found no method. The check has to stop the test, because the next line
        // reads through the optional.
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, call.answer);
        // The read empties the record, so each row is compared with its own line alone, and a call
        // made twice would show.
        EXPECT_EQ(takeCalls(), call.recorded);
    }
}

TEST_F(JniBridgeTest, AMethodTheHostLacksCallsNothingAndLeavesNoPendingException) {
    EXPECT_EQ(fw::HostMethods::call("NoSuchMethod", "()V", {}), std::nullopt);
    // The name exists but takes an int. Java looks methods up by name and signature together, so
    // "(Z)V" finds nothing.
    EXPECT_EQ(fw::HostMethods::call("IAPPay", "(Z)V", {true}), std::nullopt);
    // callString has no way to report a missing method: it turns the missing answer into the empty
    // text.
    EXPECT_EQ(fw::HostMethods::callString("getUploadPicturePath", "(I)Ljava/lang/String;", 3), "");
    EXPECT_FALSE(_env->ExceptionCheck());
    EXPECT_EQ(takeCalls(), "");
    // A failed lookup raises NoSuchMethodError in Java, and most JNI calls may not be made while
    // an exception is pending. A correct call right afterwards shows that the failures above left
    // nothing behind.
    fw::HostMethods::callVoid("IAPPay", "(I)V", 5);
    EXPECT_EQ(takeCalls(), "IAPPay 5");
}

TEST_F(JniBridgeTest, AThrowingOrNullAnsweringMethodAnswersTheEmptyValue) {
    // The counter is compared with its earlier value because warnings counted before this point
    // may already be in it.
    const int warningsBefore = fw::Log::warningCount();
    // The host throws for item -1. The method was found, so the answer is the empty value and not
    // nullopt, and exactly one warning is logged.
    EXPECT_EQ(fw::HostMethods::call("IAPPay", "(I)V", {-1}), HostValue());
    EXPECT_EQ(fw::Log::warningCount(), warningsBefore + 1);
    EXPECT_FALSE(_env->ExceptionCheck());
    // With no folder the host answers a Java null. For a method returning a string this must
    // arrive as an empty string value, not as the HostValue() that a void method gives.
    setHostText("uploadFolder", nullptr);
    EXPECT_EQ(
        fw::HostMethods::call("getUploadPicturePath", "(Ljava/lang/String;)Ljava/lang/String;",
                              {std::string("x.png")}),
        HostValue(std::string()));
}

TEST_F(JniBridgeTest, TextsCrossAsUtf8EvenWhenMalformed) {
    // The emoji lies outside the basic plane, where JNI's modified UTF-8 differs from standard
    // UTF-8. The byte FF can occur in no UTF-8 text and must arrive as U+FFFD, which is EF BF BD
    // in UTF-8. The empty third text leaves nothing after the last bar.
    fw::HostMethods::callVoid("sendEmailBySys",
                              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                              "Grüße 🎉", "bad \xff byte", "");
    EXPECT_EQ(takeCalls(), "sendEmailBySys Grüße 🎉|bad \xEF\xBF\xBD byte|");
}

TEST_F(JniBridgeTest, AThreadUnknownToTheVirtualMachineIsAttachedForItsCalls) {
    // A new std::thread has no JNI environment until it is attached to the VM, and nothing here
    // attaches it, so the bridge must. Joining first makes sure the call is recorded before the
    // record is read.
    std::thread worker([] { fw::HostMethods::callVoid("CacheVideoAds", "()V"); });
    worker.join();
    EXPECT_EQ(takeCalls(), "CacheVideoAds");
}

TEST_F(JniBridgeTest, EveryNativeCallbackCalledFromJavaReachesTheGameHandler) {
    // The handlers hold references to these locals, so they may be called only while this test is
    // running. All of the callbacks run inside the callJavaText call below.
    std::vector<std::string> heard;
    int headIcons = 20;
    fw::HostCallbacks::set("commonProcessCallback", "(IIZ)V", [&](int op, int result, bool ok) {
        heard.push_back(std::to_string(op) + " " + std::to_string(result) + " " +
                        (ok ? "true" : "false"));
    });
    fw::HostCallbacks::set("getUpLoadImageCallBack", "(Ljava/lang/String;)V",
                           [&](const std::string& path) { heard.push_back(path); });
    fw::HostCallbacks::set("getHeadIconName", "(I)Ljava/lang/String;",
                           [](int n) { return "headIcon_" + std::to_string(n) + ".png"; });
    fw::HostCallbacks::set("getCurrentHeadIconNum", "()I", [&] { return headIcons; });
    // The Java method reads the count before and after this callback, so the answer shows 20 and
    // then 21.
    fw::HostCallbacks::set("addCurrentHeadIconNum", "()V", [&] { ++headIcons; });
    fw::HostCallbacks::set("newRandom", "()I", [] { return 42; });

    jvalue photo;
    photo.l = tidewick::JniStrings::toJava(_env, "/photos/été.png");
    const std::string answers =
        callJavaText(_host, "callEveryCallback", "(Ljava/lang/String;)Ljava/lang/String;", {photo});

    // The three parts are the operation, the result and the success flag as Java passed them: 6, 3
    // and false. The accented path shows that texts keep their characters on the way in as well.
    EXPECT_EQ(heard, (std::vector<std::string>{"6 3 false", "/photos/été.png"}));
    EXPECT_EQ(answers, "headIcon_21.png|20|21|42");
}

TEST_F(JniBridgeTest, NativeCallbacksWithoutAHandlerDoNothingAndAnswerEmpty) {
    jvalue photo;
    photo.l = tidewick::JniStrings::toJava(_env, "/p.png");
    // The string callback answers the empty text and the three int callbacks answer 0, which
    // leaves nothing before the first bar.
    EXPECT_EQ(
        callJavaText(_host, "callEveryCallback", "(Ljava/lang/String;)Ljava/lang/String;", {photo}),
        "|0|0|0");
}

TEST_F(JniBridgeTest, AHostClassNamedAtRunTimeGetsTheCallbacksBound) {
    std::string purchase;
    fw::HostCallbacks::set("commonProcessCallback", "(IIZ)V", [&](int op, int result, bool ok) {
        purchase = std::to_string(op) + " " + std::to_string(result) + " " + (ok ? "1" : "0");
    });
    std::string dotted = std::string(TIDEWICK_HOST_PACKAGE) + "/RenamedHost";
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    // This replaces the backend that SetUp left in place, so from here on HostMethods calls go to
    // the renamed class and no longer to _host.
    ASSERT_TRUE(tidewick::JniBridge::install(virtualMachine(), dotted));

    fw::HostMethods::callVoid("IAPPay", "(I)V", 9);
    jclass renamed = renamedHost();
    // This host keeps the item in a static field instead of a call record, so the field is read
    // directly.
    EXPECT_EQ(_env->GetStaticIntField(renamed, _env->GetStaticFieldID(renamed, "lastItem", "I")),
              9);
    // Only the result 4 is passed in; the operation 6 and the success flag are added on the Java
    // side before the native callback is reached.
    _env->CallStaticVoidMethod(renamed, _env->GetStaticMethodID(renamed, "reportPurchase", "(I)V"),
                               4);
    EXPECT_EQ(purchase, "6 4 1");

    // This host has no other method: the game's calls do nothing, and only the picture path
    // says so.
    fwtest::LogCapture log;
    CFunctionalManager::getInstance()->CacheVideoAds();
    EXPECT_FALSE(CFunctionalManager::getInstance()->IsAppInstalled(1));
    EXPECT_EQ(CFunctionalManager::getInstance()->getUploadPicturePath("headIcon_3.png"), "");
    EXPECT_FALSE(_env->ExceptionCheck());
    // Stops the test unless there is exactly one line, since the checks below index it.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].tag, "CFunctionalManager");
    EXPECT_EQ(log.lines()[0].message, "jni:getUploadPicturePath not exist!!!!!");
}

TEST_F(JniBridgeTest, AHostClassThatCannotBeFoundMakesEveryCallDoNothing) {
    // Before this call the backend from SetUp was working. A failed install must not leave it in
    // use: the next call answers nullopt, and the empty record shows that the old host was not
    // reached either.
    EXPECT_FALSE(tidewick::JniBridge::install(virtualMachine(), "no/such/Host"));
    EXPECT_FALSE(_env->ExceptionCheck());
    EXPECT_EQ(fw::HostMethods::call("CacheAdvertise", "()V", {}), std::nullopt);
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(JniBridgeTest, TheGameReachesEveryHostMethodAndHearsEveryCallback) {
    // This package belongs to app 3 in the game's numbering, so app 3 is reported as installed and
    // app 4 is not.
    setHostText("installedPackage", "com.morvani.quorvantis");
    // The address comes back as the last text of the sendEmailBySys record below.
    tidewick::GameSettings::get().set("supportEmail", "help@example.org");
    CFunctionalManager* game = CFunctionalManager::getInstance();
    // This test sets no handler itself: what Java hears further down comes from the handlers the
    // game registers.
    game->connectToHost();
    game->CacheAdvertise();
    game->ShowAdvertise();
    game->ShowAdvertiseWithDelay();
    game->CacheVideoAds();
    game->ShowVedioAds();
    game->inAppPurchaseItem(2);
    game->SendEmail("");
    game->exitGame();
    game->OpenOtherApp(1);
    EXPECT_TRUE(game->IsAppInstalled(3));
    EXPECT_FALSE(game->IsAppInstalled(4));
    std::string photo;
    // The handler is only kept at this point. It runs later, when Java reports a picture path
    // during callEveryCallback, so photo stays empty until then and must still exist at that time.
    game->upLoadPic([&](const std::string& path) { photo = path; });
    EXPECT_EQ(game->getUploadPicturePath("headIcon_22.png"), "/photos/headIcon_22.png");
    // One comparison checks the names, the arguments and the order of all calls. IsAppInstalled
    // appears once although it was asked twice: app 4 is answered without a call to the host.
    EXPECT_EQ(takeCalls(),
              "CacheAdvertise\nShowAdvertise\nShowAdvertiseWithDelay\nCacheVideoAds\nshowVedioAds\n"
              "IAPPay 2\nsendEmailBySys |Feedback From Tidewick|help@example.org\nexitProcess\n"
              "OpenOtherApp 1\nIsAppInstalled com.morvani.quorvantis\nselecteImage\n"
              "getUploadPicturePath headIcon_22.png");

    // Taken before the callbacks run, because callEveryCallback also reports a purchase, the one
    // with result 3 and success false.
    const int chips = User::Instance()->chips;
    jvalue path;
    path.l = tidewick::JniStrings::toJava(_env, "/photos/headIcon_21.png");
    EXPECT_EQ(
        callJavaText(_host, "callEveryCallback", "(Ljava/lang/String;)Ljava/lang/String;", {path}),
        "headIcon_21.png|20|21|0");
    EXPECT_EQ(photo, "/photos/headIcon_21.png");
    EXPECT_TRUE(CFunctionalManager::adVideoIsVisible);
    EXPECT_EQ(User::Instance()->chips, chips);  // the reported purchase failed
    tidewick::GameSettings::reset();
}

}  // namespace
