// Recordings as the game writes and reads them: every kind of event comes back as it was
// written, the store's bytes too, and a file the game would not have written (torn, of another
// format, out of order, with a field of the wrong kind) is refused with its line and reason.
#include "desktop/RunRecording.h"

#include <gtest/gtest.h>

#include "desktop/Base64.h"

namespace {

using tidewick::host::Base64;
using tidewick::host::RunRecording;
using Phase = fw::EventTouch::Phase;

// Builds recordings as text, reads them back, and checks both what is kept and what is refused.
// headerLine, eventLine and endLine each write one line, and read takes the joined text apart into
// header, events and frame count, or returns false and puts the reason in error. The lines have a
// fixed order: the header, then events whose frame numbers do not go back, then the end line if
// the run got that far. The helpers supply a header with awkward values, a plain literal header to
// which faulty lines are appended, and one HTTP reply.
RunRecording::Header measuredHeader() {
    RunRecording::Header header;
    header.gameVersion = "1.4.0";
    header.timing = RunRecording::Timing::Measured;
    // The last six digits, 123456, are a fraction of a second, so a clock cut to whole seconds or
    // milliseconds would show up when read back.
    header.clockStartMicros = 1767225600123456;
    // The largest unsigned 64-bit value, 2^64 - 1: a reader that went through a signed integer or
    // a double would not give it back.
    header.seed = 18446744073709551615ULL;
    header.hostSettings = {{"purchases", "decline"}, {"supportEmail", "a@b.example"}};
    // The second value holds spaces and an equals sign, which must come back as part of the value.
    header.presets = {{"guideIndex", "8"}, {"name", "Wren = 2"}};
    // The length is given because the text has a zero byte inside, where a plain C string would
    // end. The 24 bytes are the 23 written characters and the literal's own closing zero, so the
    // store also ends in a zero byte.
    header.store = std::string("SQLite format 3\0\x01\xff tail", 24);
    return header;
}

// Written out by hand, not made with headerLine, so the reader is held to a fixed text. The
// closing newline belongs to it: read takes a line without one as cut short. The null store means
// that the recording carries no store.
std::string fixedHeader() {
    return R"({"format":"tidewick-recording","version":1,"game":"1","timing":"fixed",)"
           R"("clock":1,"seed":0,"host":{},"presets":[],"store":null})"
           "\n";
}

fw::HttpResponse reply() {
    fw::HttpResponse reply;
    reply.tag = "special bonus";
    reply.statusCode = 404;
    // A zero byte and 0xff, which is not valid UTF-8, cannot stand as they are in a line of JSON
    // text, so the body has to be encoded to survive.
    reply.body = {'\0', '\xff', '<'};
    reply.error = "HTTP 404";
    return reply;
}

TEST(RunRecordingTest, EveryEventAndTheStoreComeBackAsTheyWereWritten) {
    // The order here follows the reader's rules. The step at frame 0 leads to frame 1, so the next
    // events carry 1; the reply comes before the other events of its frame, since a later one is
    // refused; the last step leads to frame 2, the number the end line gives.
    const std::vector<RunRecording::Event> events = {
        {0, RunRecording::Step{16667}},
        {1, reply()},
        {1, fw::InputQueue::TouchInput{0, Phase::Began, {667.25f, 0.1f}}},
        {1, fw::InputQueue::TouchInput{3, Phase::Cancelled, {-5.5f, 749.0f}}},
        {1, fw::InputQueue::KeyInput{fw::KeyCode::Back, true}},
        {1, RunRecording::Lifecycle{true}},
        {1, RunRecording::HostResult{100, -7, false}},
        {1, RunRecording::ScriptLine{"start-round 3 2 6"}},
        {1, RunRecording::Step{250000}},
    };
    std::string text = RunRecording::headerLine(measuredHeader());
    for (const auto& event : events)
        text += RunRecording::eventLine(event);
    text += RunRecording::endLine(2);

    RunRecording read;
    std::string error;
    // Stops the test on failure, as the checks below would only compare a recording that was not
    // filled.
    ASSERT_TRUE(RunRecording::read(text, read, error)) << error;
    EXPECT_EQ(read.header.gameVersion, "1.4.0");
    EXPECT_EQ(read.header.timing, RunRecording::Timing::Measured);
    EXPECT_EQ(read.header.clockStartMicros, 1767225600123456);
    EXPECT_EQ(read.header.seed, 18446744073709551615ULL);
    EXPECT_EQ(read.header.hostSettings, measuredHeader().hostSettings);
    EXPECT_EQ(read.header.presets, measuredHeader().presets);
    EXPECT_EQ(read.header.store, measuredHeader().store);
    EXPECT_EQ(read.frames, 2);
    // A different count must end the test here, because the loop indexes both lists by the same
    // number.
    ASSERT_EQ(read.events.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(read.events[i].frame, events[i].frame) << i;
        // The events are compared through the lines they write, so one check serves all kinds of
        // event, the floats of a touch included.
        EXPECT_EQ(RunRecording::eventLine(read.events[i]), RunRecording::eventLine(events[i])) << i;
    }
}

TEST(RunRecordingTest, ARunThatStoppedBeforeItsEndLineIsReadUpToItsLastWholeLine) {
    RunRecording read;
    std::string error;
    // The event line is whole, newline included; what is absent is an end line, as when a run
    // breaks off at frame 40.
    ASSERT_TRUE(RunRecording::read(fixedHeader() + R"({"frame":40,"app":"background"})"
                                                   "\n",
                                   read, error))
        << error;
    // The frame count comes from the end line, so without one it stays unset and a replay has to
    // go by the last event.
    EXPECT_FALSE(read.frames);
    EXPECT_EQ(read.events.size(), 1u);
    EXPECT_FALSE(read.header.store);
}

TEST(RunRecordingTest, AFileTheGameWouldNotHaveWrittenIsRefusedWithItsLineAndReason) {
    const std::string header = fixedHeader();
    // A line counts as whole by its newline: the second event row is complete JSON and is still
    // cut short. Other rows have a known key with a wrong value, such as 1 in place of true, or an
    // x of 1e300, which no float can hold. A reply is refused both at frame 0 and after another
    // event of its frame.
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "the file is empty"},
        {header.substr(0, 40), "line 1 is cut short"},
        {header + R"({"frame":3,"app":"background"})", "line 2 is cut short"},
        {"{\"format\":\"other\"}\n", "line 1 is not the header"},
        {"[1,2]\n", "line 1 is not a JSON object"},
        {R"({"format":"tidewick-recording","version":2})"
         "\n",
         "line 1 is of format 2, newer"},
        {R"({"format":"tidewick-recording","version":1,"timing":"fixed"})"
         "\n",
         "lacks the game version"},
        {R"({"format":"tidewick-recording","version":1,"game":"1","timing":"fixed","clock":1,)"
         R"("seed":-4,"host":{},"presets":[]})"
         "\n",
         "lacks the game version, the timing, the clock start or the seed"},
        {R"({"format":"tidewick-recording","version":1,"game":"1","timing":"fixed","clock":1,)"
         R"("seed":0,"host":{},"presets":[],"store":"a*b="})"
         "\n",
         "store copy that is not base64"},
        {header + "\n", "line 2 is not a JSON object"},
        {header + R"({"frame":9,"app":"background"})"
                  "\n"
                  R"({"frame":8,"app":"foreground"})"
                  "\n",
         "line 3 goes back to an earlier frame"},
        {header + R"({"frame":1,"fly":true})"
                  "\n",
         "an event this game does not know"},
        {header + R"({"frame":1,"app":"background","key":6,"pressed":true})"
                  "\n",
         "is not one event"},
        {header + R"({"frame":1,"touch":"began","id":0,"x":1e300,"y":0})"
                  "\n",
         "not a well-formed event"},
        {header + R"({"frame":1,"key":6,"pressed":1})"
                  "\n",
         "not a well-formed event"},
        {header + R"({"frame":1,"script":"tap 3 4"})"
                  "\n",
         "not a well-formed event"},
        {header + R"({"frame":1,"script":"dump a\nshot b"})"
                  "\n",
         "not a well-formed event"},
        {header + R"({"frame":1,"host":[1,2]})"
                  "\n",
         "not a well-formed event"},
        {header + R"({"frame":1,"step":16667})"
                  "\n",
         "a frame's time in a run of fixed frames"},
        {header + RunRecording::eventLine({0, reply()}),
         "is a reply after the events between frames"},
        {header +
             R"({"frame":4,"app":"background"})"
             "\n" +
             RunRecording::eventLine({4, reply()}),
         "line 3 is a reply after the events between frames"},
        {header + R"({"frame":4,"http":{"tag":"t","ok":true,"status":200,"body":"*","error":""}})"
                  "\n",
         "not a well-formed event"},
        {header + R"({"frame":-1,"app":"background"})"
                  "\n",
         "has no frame number"},
        {header + R"({"frame":2,"end":true})"
                  "\n"
                  R"({"frame":2,"app":"background"})"
                  "\n",
         "line 3 comes after the end line"},
    };
    for (const auto& refused : cases) {
        RunRecording read;
        std::string error;
        EXPECT_FALSE(RunRecording::read(refused.text, read, error)) << refused.text;
        // Looks for the reason anywhere in the message, so a row may leave out the line number or
        // the words around it.
        EXPECT_NE(error.find(refused.reason), std::string::npos) << error << "\n" << refused.text;
    }
}

// In a measured run the frame number is the count of steps so far, starting at 0. A first step
// marked 1 is therefore wrong; after one step at 0 the run is at frame 1, so an event marked 0 or
// an end at 4 is refused.
TEST(RunRecordingTest, AMeasuredRunsEventsAndEndMatchTheFramesItsStepsReached) {
    std::string header = RunRecording::headerLine(measuredHeader());
    const struct {
        std::string events;
        const char* reason;
    } cases[] = {
        {R"({"frame":1,"step":16667})"
         "\n",
         "line 2 is not at the frame its steps reached"},
        {R"({"frame":0,"step":16667})"
         "\n"
         R"({"frame":0,"app":"background"})"
         "\n",
         "line 3 is not at the frame its steps reached"},
        {R"({"frame":0,"step":16667})"
         "\n"
         R"({"frame":4,"end":true})"
         "\n",
         "ends at another frame than its steps reached"},
    };
    for (const auto& refused : cases) {
        RunRecording read;
        std::string error;
        EXPECT_FALSE(RunRecording::read(header + refused.events, read, error));
        EXPECT_NE(error.find(refused.reason), std::string::npos) << error;
    }
}

// Three input bytes become four characters. Six bytes fill two groups with no padding, five leave
// one "=", and four leave two.
TEST(RunRecordingTest, Base64RoundTripsEveryLengthAndRefusesWhatIsNotBase64) {
    EXPECT_EQ(Base64::encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(Base64::encode("fooba"), "Zm9vYmE=");
    EXPECT_EQ(Base64::encode("foob"), "Zm9vYg==");
    // The length is given because the first byte is zero: three bytes, the eight of " binary " and
    // one more make 12.
    const std::string bytes("\0\xff\x10 binary \x80", 12);
    // Lengths 0 to 12 cover the empty input and every remainder after division by three, so each
    // form of padding is met.
    for (size_t length = 0; length <= bytes.size(); ++length)
        EXPECT_EQ(Base64::decode(Base64::encode(bytes.substr(0, length))), bytes.substr(0, length));
    // In order: a length that is no multiple of four, padding inside a group, a character outside
    // the alphabet, padding at the front, three padding signs, and a group that follows a padded
    // one.
    for (const char* bad : {"Zm9", "Zm=v", "Zm9v!A==", "=Zm9", "Zm9vY===", "Zg==Zm9v"})
        EXPECT_FALSE(Base64::decode(bad)) << bad;
}

}  // namespace
