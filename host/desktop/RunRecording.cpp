// A recorded run as JSON lines: written one line at a time, read back whole and checked.
#include "desktop/RunRecording.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "desktop/Base64.h"

namespace tidewick::host {
namespace {

using nlohmann::json;
using Phase = fw::EventTouch::Phase;

// Turns a recording into JSON text, one object a line, and reads it back with checks. For writing,
// actionJson gives an event its own key and eventLine adds the frame. For reading, Reader takes
// the first line as the header and passes each later one to the reader in kActionReaders that
// matches its key, until the end line. Readers check a value's type and range before using it,
// while readEvent checks the order between lines. The first problem stops the reading and is
// reported with its line number.
constexpr const char* kTimingNames[] = {"fixed", "measured"};
// The writer indexes this with the Phase value and readTouch casts the index back, so the order
// must follow the enum. The same holds for kTimingNames and Timing.
constexpr const char* kPhaseNames[] = {"began", "moved", "ended", "cancelled"};
// isPlainLine refuses a script line whose first word is missing here, so a newly recorded command
// must be added or its recordings cannot be read back.
constexpr const char* kRecordedCommands[] = {"start-round", "shot", "dump"};
// The bounds of what the game itself writes: a day-long frame, design points far off screen,
// key codes of the framework's range, a touch id of a finger, a script line.
constexpr int64_t kLongestStepMicros = 86400LL * 1000000;
constexpr double kFarthestPoint = 1e6;
constexpr int64_t kHighestKeyCode = 65535;
constexpr int64_t kHighestTouchId = 1 << 20;
constexpr size_t kLongestScriptLine = 1000;
constexpr int64_t kHighestHttpStatus = 999;

template <size_t N>
std::optional<size_t> indexOf(const char* const (&names)[N], const json& value) {
    // A field that is absent arrives as null and is refused here, before get_ref, which throws on
    // anything but a string.
    if (!value.is_string()) return std::nullopt;
    for (size_t i = 0; i < N; ++i) {
        if (value.get_ref<const std::string&>() == names[i]) return i;
    }
    return std::nullopt;
}

std::optional<int64_t> integerIn(const json& value, int64_t low, int64_t high) {
    if (!value.is_number_integer()) return std::nullopt;
    // Large unsigned values are refused before the conversion to int64_t, which would turn 2^64 -
    // 1 into -1. The cast of high means that callers must not pass a negative one.
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(high))
        return std::nullopt;
    const auto number = value.get<int64_t>();
    if (number < low || number > high) return std::nullopt;
    return number;
}

std::optional<float> coordinate(const json& value) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    // Written as a negated range, so that NaN, for which both comparisons are false, is refused as
    // well.
    if (!(number >= -kFarthestPoint && number <= kFarthestPoint)) return std::nullopt;
    return static_cast<float>(number);
}

// Each kind of action gets an object with a key that names it, the same key kActionReaders looks
// for. A new kind needs a case here and an entry there.
json actionJson(const RunRecording::Action& action) {
    return std::visit(
        RecordedActionVisitor{
            [](const RunRecording::Step& step) {
                return json{{"step", step.micros}};
            },
            [](const fw::InputQueue::TouchInput& touch) {
                return json{{"touch", kPhaseNames[static_cast<int>(touch.phase)]},
                            {"id", touch.id},
                            {"x", touch.location.x},
                            {"y", touch.location.y}};
            },
            [](const fw::InputQueue::KeyInput& key) {
                return json{{"key", static_cast<int>(key.code)}, {"pressed", key.pressed}};
            },
            [](const RunRecording::Lifecycle& app) {
                return json{{"app", app.background ? "background" : "foreground"}};
            },
            [](const RunRecording::HostResult& host) {
                // A braced list becomes a JSON object only when its elements are pairs that begin
                // with text, so these three values form an array, in the order readHostResult
                // expects.
                return json{{"host", {host.operation, host.result, host.success}}};
            },
            [](const RunRecording::ScriptLine& line) {
                return json{{"script", line.text}};
            },
            [](const fw::HttpResponse& reply) {
                const std::string body(reply.body.begin(), reply.body.end());
                return json{{"http",
                             {{"tag", reply.tag},
                              {"ok", reply.succeeded},
                              {"status", reply.statusCode},
                              {"body", Base64::encode(body)},
                              {"error", reply.error}}}};
            },
        },
        action);
}

// Each reader takes the line's object and answers the action, or nullopt when it is not one.
using ActionReader = std::optional<RunRecording::Action> (*)(const json&);

std::optional<RunRecording::Action> readStep(const json& line) {
    // Indexing a const object requires the key to exist; readEvent has checked that with contains
    // before it calls a reader.
    const auto micros = integerIn(line["step"], 0, kLongestStepMicros);
    if (!micros) return std::nullopt;
    return RunRecording::Step{*micros};
}

std::optional<RunRecording::Action> readTouch(const json& line) {
    const auto phase = indexOf(kPhaseNames, line["touch"]);
    // value gives null for a missing field, which integerIn and coordinate refuse, so no separate
    // test for presence is needed.
    const auto id = integerIn(line.value("id", json()), 0, kHighestTouchId);
    const auto x = coordinate(line.value("x", json()));
    const auto y = coordinate(line.value("y", json()));
    if (!phase || !id || !x || !y) return std::nullopt;
    return fw::InputQueue::TouchInput{static_cast<int>(*id), static_cast<Phase>(*phase), {*x, *y}};
}

std::optional<RunRecording::Action> readKey(const json& line) {
    const auto code = integerIn(line["key"], 0, kHighestKeyCode);
    const json pressed = line.value("pressed", json());
    if (!code || !pressed.is_boolean()) return std::nullopt;
    return fw::InputQueue::KeyInput{static_cast<fw::KeyCode>(*code), pressed.get<bool>()};
}

std::optional<RunRecording::Action> readLifecycle(const json& line) {
    const json& app = line["app"];
    // A value that is not text equals neither word, so it is refused too.
    if (app != "background" && app != "foreground") return std::nullopt;
    return RunRecording::Lifecycle{app == "background"};
}

std::optional<RunRecording::Action> readHostResult(const json& line) {
    const json& host = line["host"];
    // The size is tested before host[2] is read, since indexing past the end of a const array is
    // undefined.
    if (!host.is_array() || host.size() != 3 || !host[2].is_boolean()) return std::nullopt;
    const auto operation = integerIn(host[0], INT32_MIN, INT32_MAX);
    const auto result = integerIn(host[1], INT32_MIN, INT32_MAX);
    if (!operation || !result) return std::nullopt;
    return RunRecording::HostResult{static_cast<int>(*operation), static_cast<int>(*result),
                                    host[2].get<bool>()};
}

bool isPlainLine(const std::string& text) {
    if (text.empty() || text.size() > kLongestScriptLine) return false;
    for (const char c : text) {
        // Without the cast, bytes of UTF-8 text could be negative where char is signed (0xC3 is
        // -61) and would pass for control characters.
        if (static_cast<unsigned char>(c) < 0x20) return false;
    }
    // When there is no space, find gives npos and substr keeps the whole text, so a bare "dump" is
    // looked up as it is.
    return RunRecording::isRecordedCommand(text.substr(0, text.find(' ')));
}

std::optional<RunRecording::Action> readScriptLine(const json& line) {
    const json& text = line["script"];
    if (!text.is_string() || !isPlainLine(text.get<std::string>())) return std::nullopt;
    return RunRecording::ScriptLine{text.get<std::string>()};
}

// The body is base64: a server may answer any bytes.
std::optional<RunRecording::Action> readHttpReply(const json& line) {
    const json& http = line["http"];
    if (!http.is_object()) return std::nullopt;
    const json tag = http.value("tag", json()), ok = http.value("ok", json());
    const json body = http.value("body", json()), error = http.value("error", json());
    const auto status = integerIn(http.value("status", json()), 0, kHighestHttpStatus);
    // The types are settled here because get throws on a mismatch; below this line the conversions
    // can rely on them.
    if (!tag.is_string() || !ok.is_boolean() || !body.is_string() || !error.is_string() || !status)
        return std::nullopt;
    const auto bytes = Base64::decode(body.get<std::string>());
    if (!bytes) return std::nullopt;
    fw::HttpResponse reply;
    reply.tag = tag.get<std::string>();
    reply.succeeded = ok.get<bool>();
    reply.statusCode = static_cast<long>(*status);
    reply.body.assign(bytes->begin(), bytes->end());
    reply.error = error.get<std::string>();
    return reply;
}

// Pairs the key that marks an event with its reader. readEvent refuses a line with two of these
// keys, so an event's other fields must not use a name from this table.
constexpr struct {
    const char* key;
    ActionReader read;
} kActionReaders[] = {{"step", readStep},     {"touch", readTouch},     {"key", readKey},
                      {"app", readLifecycle}, {"host", readHostResult}, {"script", readScriptLine},
                      {"http", readHttpReply}};

// Reads the lines one by one, keeping what the checks of the next lines need.
class Reader {
public:
    explicit Reader(RunRecording& recording) : _recording(recording) {}

    bool read(const std::string& text, std::string& error);

private:
    // These methods answer nullopt when the line is good, or else the end of a sentence that read
    // begins with "line N".
    std::optional<std::string> readHeader(const json& line);
    std::optional<std::string> readEvent(const json& line);
    std::optional<std::string> readEnd(int64_t frame);
    std::optional<std::string> readPresets(const json& presets);
    std::optional<std::string> readHostSettings(const json& settings);
    std::optional<std::string> readStore(const json& store);
    bool measured() const { return _recording.header.timing == RunRecording::Timing::Measured; }

    RunRecording& _recording;
    // The frame of the last accepted event: later events may share it but not go below it.
    int64_t _frame = 0;
    // The number of step events accepted, which in a measured run is the frame that events must
    // carry.
    int64_t _steps = 0;
    // A reply is handed over inside its frame, before anything that came after that frame.
    int64_t _lastNonReplyFrame = -1;
};

bool Reader::read(const std::string& text, std::string& error) {
    if (text.empty()) {
        error = "the file is empty";
        return false;
    }
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::optional<std::string> problem;
        // With exceptions turned off, bad JSON gives a discarded value, which fails the object
        // test below.
        const json parsed = json::parse(line, nullptr, false);
        // getline meets the end of the file while reading a line only when the closing newline is
        // missing. This is tested first, because a line cut short usually fails as JSON too and
        // would get a less helpful message.
        if (in.eof()) {
            problem = "is cut short (the file ends inside it)";
        } else if (_recording.frames) {
            problem = "comes after the end line";
        } else if (!parsed.is_object()) {
            problem = "is not a JSON object";
        } else {
            problem = number == 1 ? readHeader(parsed) : readEvent(parsed);
        }
        if (problem) {
            error = "line " + std::to_string(number) + " " + *problem;
            return false;
        }
    }
    // Text that stops after a whole line but has no end line is accepted, with frames left unset,
    // as after a run that crashed.
    return true;
}

std::optional<std::string> Reader::readHeader(const json& line) {
    if (line.value("format", json()) != RunRecording::kFormat)
        return "is not the header of a recording";
    const auto version = integerIn(line.value("version", json()), 1, INT32_MAX);
    if (!version) return "has no format version";
    // The version is judged before the other fields, so a newer format is named as such and not
    // reported as lacking something.
    if (*version > RunRecording::kVersion)
        return "is of format " + std::to_string(*version) + ", newer than this game reads (" +
               std::to_string(RunRecording::kVersion) + ")";
    RunRecording::Header& header = _recording.header;
    const json game = line.value("game", json());
    const auto timing = indexOf(kTimingNames, line.value("timing", json()));
    const auto clock = integerIn(line.value("clock", json()), 0, INT64_MAX);
    const json seed = line.value("seed", json());
    // The seed may use the full range of uint64_t, which integerIn cannot return, so its type and
    // sign are checked here directly.
    if (!game.is_string() || !timing || !clock || !seed.is_number_integer() ||
        (!seed.is_number_unsigned() && seed.get<int64_t>() < 0))
        return "lacks the game version, the timing, the clock start or the seed";
    header.gameVersion = game.get<std::string>();
    header.timing = static_cast<RunRecording::Timing>(*timing);
    header.clockStartMicros = *clock;
    header.seed = seed.get<uint64_t>();
    if (auto problem = readHostSettings(line.value("host", json()))) return problem;
    if (auto problem = readPresets(line.value("presets", json()))) return problem;
    return readStore(line.value("store", json()));
}

std::optional<std::string> Reader::readHostSettings(const json& settings) {
    if (!settings.is_object()) return "has no host settings";
    for (const auto& [key, value] : settings.items()) {
        if (!value.is_string()) return "has a host setting that is not text: " + key;
        _recording.header.hostSettings[key] = value.get<std::string>();
    }
    return std::nullopt;
}

std::optional<std::string> Reader::readPresets(const json& presets) {
    if (!presets.is_array()) return "has no presets";
    for (const json& pair : presets) {
        // The inner tests run from left to right: the array and its size are known before its
        // elements are read, and the key is known to be text before get_ref.
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string() ||
            pair[0].get_ref<const std::string&>().empty())
            return "has a preset that is not a pair of a key and a value";
        _recording.header.presets.emplace_back(pair[0].get<std::string>(),
                                               pair[1].get<std::string>());
    }
    return std::nullopt;
}

std::optional<std::string> Reader::readStore(const json& store) {
    // Null stands for a run that began without a store; a header without the field reads the same
    // way.
    if (store.is_null()) return std::nullopt;
    if (!store.is_string()) return "has a store copy that is not text";
    _recording.header.store = Base64::decode(store.get<std::string>());
    if (!_recording.header.store) return "has a store copy that is not base64";
    return std::nullopt;
}

// Checks the line's form first and its place among the other lines second. The event is stored and
// the counters move after both have passed, so a refused line leaves no trace in events.
std::optional<std::string> Reader::readEvent(const json& line) {
    const auto frame = integerIn(line.value("frame", json()), 0, RunRecording::kMostFrames);
    if (!frame) return "has no frame number";
    if (*frame < _frame) return "goes back to an earlier frame";
    // An end line may hold just "frame" and "end"; the value of "end" is not looked at.
    if (line.contains("end")) return line.size() == 2 ? readEnd(*frame) : "is not one event";
    const ActionReader* read = nullptr;
    // The search goes on after a match, so that a line with two event keys is caught instead of
    // losing one of them.
    for (const auto& reader : kActionReaders) {
        if (!line.contains(reader.key)) continue;
        if (read != nullptr) return "is not one event";
        read = &reader.read;
    }
    if (read == nullptr) return "is an event this game does not know";
    auto action = (*read)(line);
    if (!action) return "is not a well-formed event";
    const bool step = std::holds_alternative<RunRecording::Step>(*action);
    const bool reply = std::holds_alternative<fw::HttpResponse>(*action);
    if (step && !measured()) return "is a frame's time in a run of fixed frames";
    // In a measured run the frame equals the steps before the line: the first step is at 0, an
    // input after it at 1, and the second step also at 1.
    if (measured() && *frame != _steps) return "is not at the frame its steps reached";
    // No reply can come at frame 0, before a frame has run. In a run of fixed frames, a touch at
    // frame 5 rules out a later reply at 5, while one at 6 is accepted.
    if (reply && (*frame == 0 || *frame == _lastNonReplyFrame))
        return "is a reply after the events between frames";
    if (!reply) _lastNonReplyFrame = *frame;
    _steps += step ? 1 : 0;
    _frame = *frame;
    _recording.events.push_back({*frame, std::move(*action)});
    return std::nullopt;
}

std::optional<std::string> Reader::readEnd(int64_t frame) {
    // Three steps must end at frame 3; a run of fixed frames has no steps to compare with.
    if (measured() && frame != _steps) return "ends at another frame than its steps reached";
    _recording.frames = frame;
    return std::nullopt;
}

}  // namespace

std::span<const char* const> RunRecording::recordedCommands() {
    // The span refers to a constant array that lives as long as the program, so callers may keep
    // it.
    return kRecordedCommands;
}

bool RunRecording::isRecordedCommand(const std::string& command) {
    for (const char* recorded : kRecordedCommands) {
        if (command == recorded) return true;
    }
    return false;
}

std::string RunRecording::headerLine(const Header& header) {
    // Made an array from the start, so that a run without presets writes [] and not null, which
    // readPresets would refuse. Pairs in an array also keep their order and a key given twice.
    json presets = json::array();
    for (const auto& [key, value] : header.presets)
        presets.push_back({key, value});
    const json line = {{"format", kFormat},
                       {"version", kVersion},
                       {"game", header.gameVersion},
                       {"timing", kTimingNames[static_cast<int>(header.timing)]},
                       {"clock", header.clockStartMicros},
                       {"seed", header.seed},
                       {"host", header.hostSettings},
                       {"presets", presets},
                       {"store", header.store ? json(Base64::encode(*header.store)) : json()}};
    // dump without an indent escapes line breaks inside texts, so the newline added here is the
    // only one and getline finds whole records.
    return line.dump() + "\n";
}

std::string RunRecording::eventLine(const Event& event) {
    json line = actionJson(event.action);
    // The frame joins the event's own key in the same object, so no action may use "frame" as a
    // field of its own.
    line["frame"] = event.frame;
    return line.dump() + "\n";
}

std::string RunRecording::endLine(int64_t frames) {
    return json{{"frame", frames}, {"end", true}}.dump() + "\n";
}

bool RunRecording::read(const std::string& text, RunRecording& recording, std::string& error) {
    // Clears what an earlier read left. After a failure the recording still holds the lines before
    // the bad one, so use it only when the answer is true.
    recording = RunRecording();
    return Reader(recording).read(text, error);
}

}  // namespace tidewick::host
