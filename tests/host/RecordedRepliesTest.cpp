// The replies to the game's web requests in a recorded run: each is written with the frame that
// handed it over, and a replay answers the request from the recording inside that same frame,
// without a word to the network.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "desktop/RunRecorder.h"
#include "desktop/RunReplayer.h"
#include "framework/base/Director.h"
#include "framework/base/FrameStepper.h"
#include "framework/platform/HttpClient.h"
#include "framework/scene/Scene.h"
#include "support/FrameworkTest.h"
#include "support/LoopbackHttpServer.h"

namespace {

using tidewick::host::RunRecorder;
using tidewick::host::RunRecording;
using tidewick::host::RunReplayer;

// One test runs twice over the same fixture: once live against a loopback server while recording,
// then from the recording. The reply's body and frame are compared between the two.
class RecordedRepliesTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        runScene(fw::Scene::create());
        // Frames are counted from here, because the Director's total also includes those run
        // before.
        firstFrame = fw::Director::getInstance()->getTotalFrames();
    }
    void TearDown() override {
        // The client is dropped before the framework is torn down.
        fw::HttpClient::destroyInstance();
        FrameworkTest::TearDown();
    }
    // Asks for `url`; the reply's body and frame land in `body` and `frame`.
    void ask(const std::string& url) {
        fw::HttpRequest request;
        request.url = url;
        request.tag = "special bonus";
        request.callback = [this](const fw::HttpResponse& reply) {
            body.assign(reply.body.begin(), reply.body.end());
            frame =
                static_cast<int64_t>(fw::Director::getInstance()->getTotalFrames() - firstFrame);
        };
        fw::HttpClient::getInstance()->send(std::move(request));
    }

    unsigned long firstFrame = 0;
    std::string body;
    // Zero also means that no reply has come yet; the waiting loop relies on that.
    int64_t frame = 0;
};

TEST_F(RecordedRepliesTest, AReplyIsRecordedWithItsFrameAndReplayedInThatFrameFromTheRecording) {
    fwtest::LoopbackHttpServer server(
        [](const std::string&) { return fwtest::LoopbackHttpServer::reply("200 OK", "A\0B\n"); });
    const std::string path = dataDirectory().file("run.jsonl");
    std::string error;
    {
        RunRecorder recorder(path);
        ASSERT_TRUE(recorder.open(RunRecording::Header{}, error)) << error;
        fw::FrameStepper frames;
        // The recorder has to hear of each frame before it runs, so that a reply handed over
        // inside it is written with the right number.
        frames.setBeforeEachFrame([&recorder] { recorder.frameStarts(0); });
        // Asking only after three frames keeps the reply away from the very start, so its frame
        // must be above 3.
        frames.stepFrames(3);
        ask(server.url("/cgi-bin/cgi_svrtime"));
        for (int tries = 0; frame == 0 && tries < 5000; ++tries) {
            // The reply arrives in real time but is handed over only in a frame, so waiting and
            // stepping alternate, up to 5000 times.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frames.stepFrames(1);
        }
        frames.stepFrames(2);
        recorder.finish();
    }
    ASSERT_GT(frame, 3);
    const std::string recorded = body;
    const int64_t recordedFrame = frame;

    std::ifstream in(path);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    RunRecording recording;
    ASSERT_TRUE(RunRecording::read(text, recording, error)) << error << "\n" << text;
    body.clear();
    frame = 0;
    // Counting starts afresh, so the replayed frame number compares directly with the recorded
    // one.
    firstFrame = fw::Director::getInstance()->getTotalFrames();
    const int requests = server.requestsReceived();
    // Has to exist before the request is sent, so that the recording answers it and not the
    // network.
    RunReplayer replayer(recording, {});
    ask(server.url("/cgi-bin/cgi_svrtime"));
    // An empty text means that the replay met no error.
    EXPECT_EQ(replayer.playAll(), "");
    EXPECT_EQ(body, recorded);
    EXPECT_EQ(frame, recordedFrame);
    EXPECT_EQ(server.requestsReceived(), requests) << "the replay asked the network";
}

}  // namespace
