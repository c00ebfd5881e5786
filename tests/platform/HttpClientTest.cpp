// The HTTP client against a loopback server the test runs itself: every outcome is reported
// exactly once, on the main thread, by the frame steps; shutdown does not wait for a hung server.
#include "framework/platform/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/FrameworkTest.h"
#include "support/LoopbackHttpServer.h"

namespace {

using fwtest::LoopbackHttpServer;
using Clock = std::chrono::steady_clock;

// Keeps the thread the callback ran on next to a copy of its response, so that a test can check
// both after the frames were stepped.
struct Delivery {
    fw::HttpResponse response;
    std::thread::id thread;
};

class HttpClientTest : public fwtest::FrameworkTest {
protected:
    void send(const std::string& url, const std::string& tag) {
        // The callback appends to `deliveries` without a lock. That works because replies are
        // handed out on the thread that steps the frames, the same one that reads the list.
        fw::HttpClient::getInstance()->send(
            {url, tag, [this](const fw::HttpResponse& response) {
                 deliveries.push_back({response, std::this_thread::get_id()});
             }});
    }

    // Steps frames (in real time, since the worker runs in real time) until `count` replies
    // arrived or 15 s passed, then a few more frames to catch any reply that comes twice.
    void stepUntilDelivered(size_t count) {
        const auto deadline = Clock::now() + std::chrono::seconds(15);
        while (deliveries.size() < count && Clock::now() < deadline)
            stepRealFrame();
        // Twenty more frames of at least 5 ms each leave about 100 ms for a second reply to show
        // up, which the size checks after this call would catch.
        for (int i = 0; i < 20; ++i)
            stepRealFrame();
    }

    // The sleep gives the worker and the server real time to make progress; the frame step then
    // hands over whatever has finished.
    void stepRealFrame() {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        stepFrames(1);
    }

    // Changes a copy of the current settings, so the connect timeout and the body limit keep their
    // values. Call it before send() for the request it is meant for.
    static void setTotalTimeout(long seconds) {
        fw::HttpSettings settings = fw::HttpClient::getInstance()->getSettings();
        settings.totalTimeoutSeconds = seconds;
        fw::HttpClient::getInstance()->setSettings(settings);
    }

    std::vector<Delivery> deliveries;
    // Taken when the fixture is built, which happens on the thread that also runs the test body.
    const std::thread::id mainThread = std::this_thread::get_id();
};

// Other tests lean on these values: the oversized bodies are built around the 64 KiB limit, and
// the hang tests expect a request to be allowed 10 s.
TEST_F(HttpClientTest, DefaultSettings) {
    const fw::HttpSettings settings = fw::HttpClient::getInstance()->getSettings();
    EXPECT_EQ(settings.connectTimeoutSeconds, 5);
    EXPECT_EQ(settings.totalTimeoutSeconds, 10);
    EXPECT_EQ(settings.maxBodyBytes, 64u * 1024u);
}

struct Outcome {
    // Also becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // The server's reply to the request; nothing to hang.
    std::optional<std::string> reply;
    bool succeeded;
    long statusCode;
    std::string body;
    // Searched for inside the error text, so a fragment is enough and the full wording may change.
    const char* errorPart;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name instead of the raw
// contents of the struct.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.name;
}

const std::string kServerTime = "2026-01-01 12:34:56";
// One body of exactly 65536 bytes and one of 65537, the two sides of the limit. They stand above
// the table because objects in one file are initialised from top to bottom and the table copies
// them.
const std::string kCapSized(64 * 1024, 'b');
const std::string kOversized(64 * 1024 + 1, 'b');

// An HTTP error keeps its status and body, while a body over the limit keeps its status 200 but
// loses the body. Status 0 means that no valid HTTP answer came. The unannounced case sends no
// length, so the client can notice the excess only while the bytes arrive.
const Outcome kOutcomes[] = {
    {"GoodReply", LoopbackHttpServer::reply("200 OK", kServerTime), true, 200, kServerTime, ""},
    {"NoContent", LoopbackHttpServer::reply("204 No Content", ""), true, 204, "", ""},
    {"NotFound", LoopbackHttpServer::reply("404 Not Found", "no such page"), false, 404,
     "no such page", "HTTP 404"},
    {"ServerError", LoopbackHttpServer::reply("503 Service Unavailable", ""), false, 503, "",
     "HTTP 503"},
    {"Hangs", std::nullopt, false, 0, "", "timed out"},
    {"BodyAtTheCap", LoopbackHttpServer::reply("200 OK", kCapSized), true, 200, kCapSized, ""},
    {"OversizedAnnounced", LoopbackHttpServer::reply("200 OK", kOversized), false, 200, "",
     "body too large"},
    {"OversizedUnannounced", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + kOversized, false,
     200, "", "body too large"},
    {"NotHttp", std::string("garbage\r\n\r\n"), false, 0, "", ""},
};

class HttpOutcomeTest : public HttpClientTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(HttpOutcomeTest, IsReportedExactlyOnceOnTheMainThread) {
    const Outcome& outcome = GetParam();
    LoopbackHttpServer server([&](const std::string& head) {
        // With a start position of 0, rfind matches only at the beginning, so this checks the
        // request line and not some later header.
        EXPECT_EQ(head.rfind("GET /cgi-bin/cgi_svrtime HTTP/1.1\r\n", 0), 0u) << head;
        return outcome.reply;
    });
    // One second lets the hanging case time out long before the 15 s limit of
    // stepUntilDelivered().
    setTotalTimeout(1);
    send(server.url("/cgi-bin/cgi_svrtime"), "special bonus");
    stepUntilDelivered(1);

    ASSERT_EQ(deliveries.size(), 1u);
    const fw::HttpResponse& response = deliveries[0].response;
    EXPECT_EQ(deliveries[0].thread, mainThread);
    EXPECT_EQ(response.tag, "special bonus");
    EXPECT_EQ(response.succeeded, outcome.succeeded);
    EXPECT_EQ(response.statusCode, outcome.statusCode);
    // Compared inside EXPECT_TRUE so that a mismatch does not print two bodies of up to 64 KiB.
    EXPECT_TRUE(std::string(response.body.begin(), response.body.end()) == outcome.body);
    EXPECT_NE(response.error.find(outcome.errorPart), std::string::npos) << response.error;
    // The error text is empty exactly when the request succeeded, so either one can be used to
    // tell the outcome.
    EXPECT_EQ(response.error.empty(), outcome.succeeded) << response.error;
    // A failed request is not tried again; a retry would show as a second request here.
    EXPECT_EQ(server.requestsReceived(), 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, HttpOutcomeTest, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, RefusedAndMalformedAddressesFailOnceEach) {
    // Three ways to fail without a reply: a port that refuses the connection, a scheme other than
    // HTTP, and an empty address. The loop below checks them without assuming the order in which
    // they come back.
    send("http://127.0.0.1:" + std::to_string(LoopbackHttpServer::refusingPort()) + "/", "refused");
    send("file:///etc/hostname", "file");
    send("", "empty");
    stepUntilDelivered(3);

    ASSERT_EQ(deliveries.size(), 3u);
    for (const Delivery& delivery : deliveries) {
        EXPECT_EQ(delivery.thread, mainThread);
        EXPECT_FALSE(delivery.response.succeeded) << delivery.response.tag;
        EXPECT_FALSE(delivery.response.error.empty()) << delivery.response.tag;
        EXPECT_TRUE(delivery.response.body.empty()) << delivery.response.tag;
    }
}

TEST_F(HttpClientTest, RepliesWaitForAFrameStep) {
    LoopbackHttpServer server(
        [](const std::string&) { return std::optional(LoopbackHttpServer::reply("200 OK", "x")); });
    send(server.url("/"), "t");
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    // This loop sleeps but deliberately steps no frame, since a step could deliver the reply that
    // must still be waiting.
    while (server.requestsReceived() == 0 && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The request has reached the server; the extra 200 ms let the reply travel back to the client
    // before the list is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(deliveries.empty());
    stepUntilDelivered(1);
    EXPECT_EQ(deliveries.size(), 1u);
}

TEST_F(HttpClientTest, AHungRequestDoesNotHoldUpTheOthers) {
    LoopbackHttpServer server([](const std::string& head) -> std::optional<std::string> {
        if (head.find("/hang") != std::string::npos) return std::nullopt;
        return LoopbackHttpServer::reply("200 OK", "quick");
    });
    send(server.url("/hang"), "slow");
    send(server.url("/quick"), "quick");
    // The hanging request has its default 10 s, so only the quick one can arrive in the time
    // stepped here. If requests ran one after another, the slow one would come first.
    stepUntilDelivered(1);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].response.tag, "quick");
    EXPECT_TRUE(deliveries[0].response.succeeded);
}

TEST_F(HttpClientTest, ShutdownJoinsPromptlyWhileARequestHangsAndDropsItsReply) {
    LoopbackHttpServer server([](const std::string&) { return std::nullopt; });
    send(server.url("/hang"), "hang");
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    // Waits until the server holds the request, so that the shutdown below meets a transfer in
    // progress and not one still queued.
    while (server.requestsReceived() == 0 && Clock::now() < deadline)
        stepRealFrame();
    ASSERT_EQ(server.requestsReceived(), 1);

    const auto before = Clock::now();
    fw::HttpClient::destroyInstance();
    // Far below the 10 s the request would otherwise be allowed.
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(5));
    // Frames stepped after the shutdown would hand over the aborted request's reply if it had been
    // kept.
    for (int i = 0; i < 10; ++i)
        stepRealFrame();
    EXPECT_TRUE(deliveries.empty());
}

}  // namespace
