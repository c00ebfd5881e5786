// The server-time request against a loopback server run by the test: good answers, failures of
// every kind, bodies that are not the date text, going to the background meanwhile, and two
// requests.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "EngineTest.h"
#include "framework/platform/HttpClient.h"
#include "framework/platform/SettingsStore.h"
#include "profile/StringKit.h"
#include "support/LoopbackHttpServer.h"

namespace {

using fwtest::LoopbackHttpServer;
using std::chrono::steady_clock;

// Points the engine at a loopback server inside the test, sends the server-time request and steps
// frames until the outcome shows in serverTime: the parsed date on success, -1 on failure. The
// freshServerTime event is counted as well, since it goes out for successes and not for failures.
// The reply comes from a worker in real time, while the engine runs on stepped frames, so waiting
// means doing both in turn. The server's handlers run apart from the test body, which is why flags
// they share with it are atomic.
class ServerTimeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        listenFor("freshServerTime");
        fw::HttpSettings settings = fw::HttpClient::getInstance()->getSettings();
        // One second keeps the silent-server case short and well inside the ten seconds that
        // stepUntil allows. It also limits how long a handler may hold back an answer that is
        // meant to succeed.
        settings.totalTimeoutSeconds = 1;
        fw::HttpClient::getInstance()->setSettings(settings);
    }

    static void setHost(const std::string& host) { GameDataManager::serverTimeHost = host; }

    // Steps frames in real time (the HTTP worker runs in real time) until `done` or 10 s.
    void stepUntil(const std::function<bool()>& done) {
        // Running out of time is not reported here; the loop simply ends, and the expectations
        // after the call show the missing result.
        const auto deadline = steady_clock::now() + std::chrono::seconds(10);
        while (!done() && steady_clock::now() < deadline)
            stepRealFrame();
    }

    void stepRealFrame() {
        // The pause gives the HTTP worker real time to progress; stepping frames alone would spin
        // through the wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        stepFrames(1);
    }

    // Sends one request and steps until its reply was handled (serverTime leaves `marker`).
    void requestAndWait() {
        // Success stores a date and failure stores -1, so either one replaces the 77 and ends the
        // wait. Waiting for a change from -1 would miss failures.
        engine->serverTime = kMarker;
        engine->getSpecialBonusTime();
        stepUntil([this] { return engine->serverTime != kMarker; });
    }

    static std::optional<std::string> answer(const std::string& body) {
        return LoopbackHttpServer::reply("200 OK", body);
    }

    static constexpr int kMarker = 77;
};

TEST_F(ServerTimeTest, AGoodAnswerSetsTheTimeAndTellsTheGame) {
    LoopbackHttpServer server([](const std::string& head) {
        // Searching backwards from position 0 can match only at the very start, so this compares
        // the beginning of the request. The path must come out with a single slash although the
        // host ends in one.
        EXPECT_EQ(head.rfind("GET /cgi-bin/cgi_svrtime HTTP/1.1\r\n", 0), 0u) << head;
        return answer("2026-01-02 03:04:05");
    });
    setHost(server.url("/"));  // a trailing slash is fine
    requestAndWait();
    EXPECT_EQ(engine->serverTime, StringKit::getTimeWithFormatNNMMDDHHMMSS("2026-01-02 03:04:05"));
    EXPECT_EQ(heard("freshServerTime"), 1);
    EXPECT_EQ(server.requestsReceived(), 1);
}

// Only the date-time text is an answer; any other body is a failure, as if none had come.
TEST_F(ServerTimeTest, ABodyThatIsNotTheDateTextIsAFailure) {
    // The binary body needs its explicit length of 3, because a plain C string would end at its
    // leading zero byte. Others have the right shape but a value out of range, such as month 13 or
    // hour 24, or a valid date followed by more text.
    const std::string bodies[] = {
        "2026/5/6 7h",
        "<html><body>502 Bad Gateway</body></html>",
        std::string("\0\xff\x10", 3),
        "99999-01-02 03:04:05",
        "2026-13-02 03:04:05",
        "2026-01-02 24:00:00",
        "2026-01-02 03:04:05 and more",
        "",
    };
    for (const std::string& body : bodies) {
        LoopbackHttpServer server([&body](const std::string&) { return answer(body); });
        setHost(server.url(""));
        requestAndWait();
        EXPECT_EQ(engine->serverTime, -1) << body;
    }
    // The count covers the whole loop, so one wrongly accepted body would show here.
    EXPECT_EQ(heard("freshServerTime"), 0);
}

TEST_F(ServerTimeTest, TheTextMayEndInANewlineAndTheSchemeMayBeCapitals) {
    LoopbackHttpServer server([](const std::string&) { return answer("2026-1-2 3:04:05\r\n"); });
    // Dropping the first four characters removes the lower-case "http" and leaves "://" with the
    // address and port.
    setHost("HTTP" + server.url("").substr(4));
    requestAndWait();
    EXPECT_EQ(engine->serverTime, StringKit::getTimeWithFormatNNMMDDHHMMSS("2026-1-2 3:04:05"));
    EXPECT_EQ(heard("freshServerTime"), 1);
}

TEST_F(ServerTimeTest, WithoutAnHttpHostTheRequestFailsAtOnce) {
    for (const char* host : {"", "file:///etc", "127.0.0.1:80"}) {
        setHost(host);
        engine->serverTime = kMarker;
        engine->getSpecialBonusTime();
        // Checked without stepping a frame: with no usable http address the call itself sets -1.
        // The last host has an address and a port but no scheme.
        EXPECT_EQ(engine->serverTime, -1) << host;
    }
    stepFrames(3);
    EXPECT_EQ(heard("freshServerTime"), 0);
}

struct Failure {
    const char* name;
    std::optional<std::string> reply;  // nothing: the server stays silent
};

TEST_F(ServerTimeTest, ErrorsTimeoutsAndRefusalsLeaveTheTimeUnknown) {
    const Failure failures[] = {
        {"server error", LoopbackHttpServer::reply("500 Internal Server Error", "2026-01-02")},
        {"not found", LoopbackHttpServer::reply("404 Not Found", "")},
        {"timeout", std::nullopt},
    };
    for (const Failure& failure : failures) {
        LoopbackHttpServer server([&failure](const std::string&) { return failure.reply; });
        setHost(server.url(""));
        requestAndWait();
        EXPECT_EQ(engine->serverTime, -1) << failure.name;
    }
    // Here no connection comes about at all, yet the result is the same -1 as for an error status
    // or a timeout.
    setHost("http://127.0.0.1:" + std::to_string(LoopbackHttpServer::refusingPort()));
    requestAndWait();
    EXPECT_EQ(engine->serverTime, -1) << "refused";
    EXPECT_EQ(heard("freshServerTime"), 0);
}

TEST_F(ServerTimeTest, BackgroundClearsTheTimeWhileARequestIsUnderWay) {
    std::atomic<bool> release{false};
    LoopbackHttpServer server([&release](const std::string&) {
        // Holding the answer keeps the request open while the test body changes serverTime.
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return answer("2026-03-04 05:06:07");
    });
    setHost(server.url(""));
    engine->serverTime = 1000;
    engine->getSpecialBonusTime();
    // Only once the server has the request is it certain that the clearing below happens while it
    // is under way.
    stepUntil([&server] { return server.requestsReceived() == 1; });
    engine->serverTime = -1;  // what the shell does on going to the background
    stepFrames(5);
    EXPECT_EQ(engine->serverTime, -1);
    // This has to come within the one-second timeout, or the request would end in -1 and the wait
    // below would run to its limit.
    release = true;
    stepUntil([this] { return engine->serverTime != -1; });
    EXPECT_EQ(engine->serverTime, StringKit::getTimeWithFormatNNMMDDHHMMSS("2026-03-04 05:06:07"));
}

TEST_F(ServerTimeTest, OfTwoRequestsTheLaterAnswerWins) {
    std::atomic<bool> releaseFirst{false};
    std::atomic<int> count{0};
    LoopbackHttpServer server([&](const std::string&) {
        // The first request to arrive is held and the next is answered at once, so the answers
        // come back in reverse order.
        if (count++ == 0) {
            while (!releaseFirst)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return answer("2026-01-09 00:00:00");
        }
        return answer("2026-01-08 00:00:00");
    });
    setHost(server.url(""));
    engine->getSpecialBonusTime();
    // Without this wait the second request might reach the server first and be the one held back.
    stepUntil([&server] { return server.requestsReceived() == 1; });
    engine->getSpecialBonusTime();
    // Counting events tells the two answers apart, whatever time each one stores.
    stepUntil([this] { return heard("freshServerTime") == 1; });
    EXPECT_EQ(engine->serverTime, StringKit::getTimeWithFormatNNMMDDHHMMSS("2026-01-08 00:00:00"));
    releaseFirst = true;
    stepUntil([this] { return heard("freshServerTime") == 2; });
    // The older request overwrites the newer one's time because its answer arrived last; the order
    // of sending does not matter.
    EXPECT_EQ(engine->serverTime, StringKit::getTimeWithFormatNNMMDDHHMMSS("2026-01-09 00:00:00"));
}

}  // namespace
