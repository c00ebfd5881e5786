// A recorded run: what it started from (its game version, its clock start, its seed, how its
// frames were timed, the host settings, the --set presets and a copy of the store when there
// was one) and everything that came into it from outside (inputs, lifecycle, host results,
// script lines, the replies to its web requests), each with the frame after which it came. The file
// is JSON lines, the header first; RunRecording writes each line and reads a whole file back,
// refusing (with the line and the reason) anything it would not write itself.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/base/InputQueue.h"
#include "framework/platform/HttpClient.h"

namespace tidewick::host {

// Visits an action with one lambda per kind.
template <class... Visitors>
struct RecordedActionVisitor : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors>
RecordedActionVisitor(Visitors...) -> RecordedActionVisitor<Visitors...>;

struct RunRecording {
    static constexpr const char* kFormat = "tidewick-recording";
    static constexpr int kVersion = 1;
    // Longer than this (about 20 days of frames), a recording is not one the game wrote.
    static constexpr int64_t kMostFrames = int64_t{1} << 27;

    // Fixed: every frame is 1/60 s, as in a scripted run. Measured: a window's frames, each
    // with the time it took, written as a Step.
    enum class Timing { Fixed, Measured };

    // The clock moved by `micros` into the next frame (measured timing only).
    struct Step {
        int64_t micros;
    };
    struct Lifecycle {
        bool background;
    };
    // A host operation's result handed to the game's callback.
    struct HostResult {
        int operation;
        int result;
        bool success;
    };
    // A script line that sets the game up or writes an output (start-round, shot, dump).
    struct ScriptLine {
        std::string text;
    };
    // A reply to one of the game's requests (fw::HttpResponse) reached it inside a frame: it
    // carries that frame's number and comes first among the events of that frame.
    using Action = std::variant<Step, fw::InputQueue::TouchInput, fw::InputQueue::KeyInput,
                                Lifecycle, HostResult, ScriptLine, fw::HttpResponse>;
    struct Event {
        // How many frames had been stepped when it came (a Step: the frame it starts; a reply:
        // the frame that handed it over).
        int64_t frame;
        Action action;
    };

    struct Header {
        std::string gameVersion;
        Timing timing = Timing::Fixed;
        int64_t clockStartMicros = 0;
        uint64_t seed = 0;
        std::map<std::string, std::string> hostSettings;
        std::vector<std::pair<std::string, std::string>> presets;
        // The bytes of settings.db when the run began; nullopt when the data folder had none.
        std::optional<std::string> store;
    };

    Header header;
    std::vector<Event> events;
    // Frames of the whole run, from its end line; nullopt when the run stopped before it ended.
    std::optional<int64_t> frames;

    // The script commands a recording carries: they set the game up or write outputs.
    static std::span<const char* const> recordedCommands();
    static bool isRecordedCommand(const std::string& command);

    static std::string headerLine(const Header& header);
    static std::string eventLine(const Event& event);
    static std::string endLine(int64_t frames);
    // Reads a whole recording; false with the line and the reason in `error`.
    static bool read(const std::string& text, RunRecording& recording, std::string& error);
};

}  // namespace tidewick::host
