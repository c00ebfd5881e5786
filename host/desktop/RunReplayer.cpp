// Plays a recording back, frame by frame.
#include "desktop/RunReplayer.h"

#include "framework/base/Clock.h"
#include "framework/base/Director.h"

namespace tidewick::host {
namespace {

bool isStep(const RunRecording::Event& event) {
    return std::holds_alternative<RunRecording::Step>(event.action);
}

}  // namespace

RunReplayer::RunReplayer(const RunRecording& recording, Targets targets)
    : _recording(recording), _targets(std::move(targets)) {}

int64_t RunReplayer::lastFrame() const {
    if (_recording.frames) return *_recording.frames;
    return _recording.events.empty() ? 0 : _recording.events.back().frame;
}

bool RunReplayer::stepFrame() {
    applyWaitingEvents();
    if (!_failure.empty() || _frames >= lastFrame()) return false;
    const auto& events = _recording.events;
    if (_next < events.size() && isStep(events[_next])) {
        fw::Clock::advanceMicros(std::get<RunRecording::Step>(events[_next++].action).micros);
        fw::Director::getInstance()->mainLoop();
    } else {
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
        },
        action);
}

}  // namespace tidewick::host
