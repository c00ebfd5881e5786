// The host-method interface over the desktop backend: typed calls found at the moment of the
// call, methods the host lacks, arguments that do not fit, and the game's callback handlers.
#include "framework/platform/HostMethods.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/base/Log.h"
#include "framework/platform/HostCallbacks.h"
#include "host/bridge/native/NativeHostBackend.h"
#include "support/FrameworkTest.h"

namespace {

using fw::HostMethods;
using fw::HostValue;

class HostMethodsTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        auto backend = std::make_unique<tidewick::NativeHostBackend>();
        // The pointer has to be taken before the move, which leaves the local unique_ptr empty.
        _host = backend.get();
        HostMethods::setBackend(std::move(backend));
    }

    // Not owned: HostMethods receives the backend in SetUp, so this pointer is only good while
    // that backend stays installed.
    tidewick::NativeHostBackend* _host = nullptr;
    std::vector<std::string> _calls;
};

TEST_F(HostMethodsTest, TypedCallsReachTheRegisteredMethodAndAnswerItsValue) {
    _host->add("IAPPay", "(I)V",
               [this](int item) { _calls.push_back("IAPPay " + std::to_string(item)); });
    _host->add("IsAppInstalled", "(Ljava/lang/String;)Z",
               [](const std::string& id) { return id == "com.morvani.pelicorra"; });
    // This callable takes its string by value and the one above by const reference; both fit the
    // same string type in the signature.
    _host->add("getUploadPicturePath", "(Ljava/lang/String;)Ljava/lang/String;",
               [](std::string name) { return "/photos/" + name; });
    _host->add("count", "(IZ)I", [](int n, bool twice) { return twice ? 2 * n : n; });

    HostMethods::callVoid("IAPPay", "(I)V", 4);
    EXPECT_EQ(_calls, std::vector<std::string>{"IAPPay 4"});
    EXPECT_TRUE(
        HostMethods::callBool("IsAppInstalled", "(Ljava/lang/String;)Z", "com.morvani.pelicorra"));
    EXPECT_FALSE(HostMethods::callBool("IsAppInstalled", "(Ljava/lang/String;)Z", "other"));
    EXPECT_EQ(
        HostMethods::callString("getUploadPicturePath", "(Ljava/lang/String;)Ljava/lang/String;",
                                std::string("a.png")),
        "/photos/a.png");
    // Both arguments must arrive, in order: 21 with true gives 2 * 21 = 42, whereas false would
    // give 21.
    EXPECT_EQ(HostMethods::callInt("count", "(IZ)I", 21, true), 42);
}

TEST_F(HostMethodsTest, AMethodTheHostLacksDoesNothingAndAnswersTheEmptyValue) {
    _host->add("IAPPay", "(I)V", [this](int) { _calls.push_back("IAPPay"); });
    const int warnings = fw::Log::warningCount();
    // The untyped call tells "no such method" apart as nullopt. The typed calls below turn it into
    // false, 0 or an empty string, so their callers cannot tell it from a real answer of that
    // value.
    EXPECT_EQ(HostMethods::call("ShowAdvertise", "()V", {}), std::nullopt);
    // Same name, another signature: another method.
    EXPECT_EQ(HostMethods::call("IAPPay", "(Ljava/lang/String;)V", {std::string("4")}),
              std::nullopt);
    EXPECT_FALSE(HostMethods::callBool("IsAppInstalled", "(Ljava/lang/String;)Z", "x"));
    EXPECT_EQ(HostMethods::callInt("count", "()I"), 0);
    EXPECT_EQ(HostMethods::callString("name", "()Ljava/lang/String;"), "");
    EXPECT_TRUE(_calls.empty());
    EXPECT_EQ(fw::Log::warningCount(), warnings);  // a missing method is no fault
}

// Three equal calls, with the method present only for the second, leave one entry. Neither the
// first miss nor the later hit may be remembered between calls.
TEST_F(HostMethodsTest, MethodsAreLookedUpAtTheMomentOfEachCall) {
    HostMethods::callVoid("CacheAdvertise", "()V");
    _host->add("CacheAdvertise", "()V", [this] { _calls.push_back("CacheAdvertise"); });
    HostMethods::callVoid("CacheAdvertise", "()V");
    _host->remove("CacheAdvertise", "()V");
    HostMethods::callVoid("CacheAdvertise", "()V");
    EXPECT_EQ(_calls, std::vector<std::string>{"CacheAdvertise"});
}

TEST_F(HostMethodsTest, ArgumentsThatDoNotFitTheSignatureCallNothingAndWarn) {
    _host->add("IAPPay", "(I)V", [this](int) { _calls.push_back("IAPPay"); });
    const int warnings = fw::Log::warningCount();
    // A bool is not converted to the int that the signature asks for.
    EXPECT_EQ(HostMethods::call("IAPPay", "(I)V", {true}), std::nullopt);
    HostMethods::callVoid("IAPPay", "(I)V", 1, 2);
    // An int does not fit J, the 64-bit type. Nothing is registered under this signature either,
    // yet a warning is expected, unlike for a method that is merely missing: the arguments are
    // held against the signature the caller gives.
    HostMethods::callVoid("IAPPay", "(J)V", 1);
    EXPECT_TRUE(_calls.empty());
    // One warning for each of the three bad calls.
    EXPECT_EQ(fw::Log::warningCount(), warnings + 3);
}

TEST_F(HostMethodsTest, ACallableWhoseTypesDoNotFitItsSignatureIsNotRegistered) {
    // Three kinds of mismatch are refused: an argument of another type, a callable that returns
    // nothing where a bool is promised, and a signature whose parenthesis is never closed.
    EXPECT_FALSE(_host->add("IAPPay", "(Z)V", [](int) {}));
    EXPECT_FALSE(_host->add("IsAppInstalled", "(Ljava/lang/String;)Z", [](const std::string&) {}));
    EXPECT_FALSE(_host->add("broken", "(I", [](int) {}));
    // The argument fits this signature, so the empty answer shows that the refused callable left
    // no entry behind.
    EXPECT_EQ(HostMethods::call("IAPPay", "(Z)V", {true}), std::nullopt);
}

TEST_F(HostMethodsTest, WithoutABackendEveryCallDoesNothing) {
    // From here on _host must not be used, since the backend it points to has been replaced.
    HostMethods::setBackend(nullptr);
    EXPECT_EQ(HostMethods::call("ShowAdvertise", "()V", {}), std::nullopt);
    EXPECT_FALSE(HostMethods::callBool("IsAppInstalled", "(Ljava/lang/String;)Z", "x"));
}

// The callable removes its own entry while its body is still running, so the backend must not
// depend on that entry until the call has returned. The second call then finds nothing, which
// leaves a single record.
TEST_F(HostMethodsTest, AMethodMayChangeTheHostWhileItRuns) {
    _host->add("exitProcess", "()V", [this] {
        _calls.push_back("exitProcess");
        _host->remove("exitProcess", "()V");
    });
    HostMethods::callVoid("exitProcess", "()V");
    HostMethods::callVoid("exitProcess", "()V");
    EXPECT_EQ(_calls, std::vector<std::string>{"exitProcess"});
}

TEST_F(HostMethodsTest, CallbacksReachTheGameHandlerOrDoNothing) {
    // Asked before any handler is set, so this covers the case of an unknown callback.
    EXPECT_EQ(fw::HostCallbacks::invoke("newRandom", "()I", {}), std::nullopt);
    fw::HostCallbacks::set("commonProcessCallback", "(IIZ)V", [this](int op, int result, bool ok) {
        _calls.push_back(std::to_string(op) + " " + std::to_string(result) + " " +
                         std::to_string(ok));
    });
    fw::HostCallbacks::set("getHeadIconName", "(I)Ljava/lang/String;",
                           [](int n) { return "headIcon_" + std::to_string(n) + ".png"; });
    // std::to_string writes a bool as 0 or 1, so these arguments are recorded as "100 201 0".
    fw::HostCallbacks::invoke("commonProcessCallback", "(IIZ)V", {100, 201, false});
    EXPECT_EQ(fw::HostCallbacks::invoke("getHeadIconName", "(I)Ljava/lang/String;", {21}),
              HostValue(std::string("headIcon_21.png")));
    // One argument where the signature has three: the handler is not run, and so _calls still
    // holds only the first record.
    EXPECT_EQ(fw::HostCallbacks::invoke("commonProcessCallback", "(IIZ)V", {100}), std::nullopt);
    EXPECT_EQ(_calls, std::vector<std::string>{"100 201 0"});
}

}  // namespace
