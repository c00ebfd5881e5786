// Plays a recording back, frame by frame.
#include "desktop/RunReplayer.h"

#include <algorithm>

#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/base/Log.h"
#include "framework/base/Scheduler.h"
#include "framework/platform/HttpClient.h"

namespace tidewick::host {
namespace {

// Plays a recording through one cursor, `_next`, that moves forward over the events and is shared
// by three stages. stepFrame first applies the events stamped with the current frame count, then
// takes the step record if one is next, then queues the replies stamped one higher, and only then
// runs the frame. Since no stage looks past the cursor, the events must lie in just that order.
// The game's requests gather in `_waitingRequests` until a reply with their tag is handed over.
bool isStep(const RunRecording::Event& event) {
    return std::holds_alternative<RunRecording::Step>(event.action);
}

bool isReply(const RunRecording::Event& event) {
    return std::holds_alternative<fw::HttpResponse>(event.action);
}

}  // namespace

// Keeps a reference to the recording, not a copy, so the recording must outlive the replayer.
RunReplayer::RunReplayer(const RunRecording& recording, Targets targets)
    : _recording(recording), _targets(std::move(targets)) {
    fw::HttpClient::setStandIn(
        [this](fw::HttpRequest request) { _waitingRequests.push_back(std::move(request)); });
}

RunReplayer::~RunReplayer() {
    // The handler set in the constructor captures this object, so it must be withdrawn before the
    // object goes.
    fw::HttpClient::setStandIn({});
}

int64_t RunReplayer::lastFrame() const {
    if (_recording.frames) return *_recording.frames;
    return _recording.events.empty() ? 0 : _recording.events.back().frame;
}

bool RunReplayer::stepFrame() {
    applyWaitingEvents();
    // Checked after the events are applied, so those that came after the last frame still count:
    // with 3 frames, the fourth call applies the events stamped 3 and then answers false.
    if (!_failure.empty() || _frames >= lastFrame()) return false;
    const auto& events = _recording.events;
    if (_next < events.size() && isStep(events[_next])) {
        const int64_t micros = std::get<RunRecording::Step>(events[_next++].action).micros;
        handOverReplies();
        fw::Clock::advanceMicros(micros);
        fw::Director::getInstance()->mainLoop();
    } else {
        handOverReplies();
        _fixedFrames.stepFrames(1);
    }
    ++_frames;
    return true;
}

std::string RunReplayer::playAll() {
    while (stepFrame()) {
    }
    return _failure;
}

void RunReplayer::applyWaitingEvents() {
    const auto& events = _recording.events;
    while (_failure.empty() && _next < events.size() && events[_next].frame == _frames &&
           !isStep(events[_next]))
        apply(events[_next++].action);
}

void RunReplayer::handOverReplies() {
    const auto& events = _recording.events;
    auto* scheduler = fw::Director::getInstance()->getScheduler();
    // `_frames` is raised only after the frame has run, so with 4 frames done the replies wanted
    // here are stamped 5.
    for (; _next < events.size() && isReply(events[_next]) && events[_next].frame == _frames + 1;
         ++_next) {
        const auto* reply = &std::get<fw::HttpResponse>(events[_next].action);
        scheduler->performFunctionInMainThread([this, reply] { answer(*reply); });
    }
}

// The oldest request of the reply's kind gets it, as the network answers one at a time.
void RunReplayer::answer(const fw::HttpResponse& reply) {
    const auto waiting =
        std::find_if(_waitingRequests.begin(), _waitingRequests.end(),
                     [&reply](const fw::HttpRequest& request) { return request.tag == reply.tag; });
    if (waiting == _waitingRequests.end()) {
        fw::Log::warning("replay",
                         "the recording answers a request the game did not send: " + reply.tag);
        return;
    }
    // Moved out and erased before the callback runs, because the callback may send a new request,
    // and that push into `_waitingRequests` could invalidate the iterator.
    const fw::HttpRequest request = std::move(*waiting);
    _waitingRequests.erase(waiting);
    if (request.callback) request.callback(reply);
}

void RunReplayer::apply(const RunRecording::Action& action) {
    auto* input = fw::Director::getInstance()->getInputQueue();
    std::visit(
        RecordedActionVisitor{
            [](const RunRecording::Step&) {},
            [input](const fw::InputQueue::TouchInput& touch) {
                input->pushTouch(touch.id, touch.phase, touch.location);
            },
            [input](const fw::InputQueue::KeyInput& key) { input->pushKey(key.code, key.pressed); },
            [this](const RunRecording::Lifecycle& app) { _targets.lifecycle(app.background); },
            [this](const RunRecording::HostResult& host) {
                _targets.hostResult(host.operation, host.result, host.success);
            },
            [this](const RunRecording::ScriptLine& line) {
                _failure = _targets.scriptLine(line.text);
            },
            [](const fw::HttpResponse&) {},
        },
        action);
}

}  // namespace tidewick::host
