// The timeline of a layout: playback over frames, named animations and their end callbacks.
#include "framework/ui/LayoutTimeline.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "framework/actions/ActionInterval.h"
#include "framework/base/Log.h"
#include "framework/ui/LayoutRoot.h"

namespace fw::ui {

namespace {
// Playback position is not stored as a frame counter: it is the origin frame plus elapsed seconds
// times the frame rate. The goto methods and play() set that origin, step() adds time, and
// applyFrame() passes the resulting frame to the nodes bound by startWithTarget(). At the end of
// the range, reachEnd() shows the last frame, runs callbacks and then wraps or stays stopped.
// Callbacks may restart playback, so code that runs them compares _generation afterwards and
// leaves a newer start alone.
constexpr const char* kLogTag = "LayoutTimeline";
}

LayoutTimeline* LayoutTimeline::create() {
    return fw::create<LayoutTimeline>();
}

void LayoutTimeline::addTrack(TimelineTrack* track) {
    if (track != nullptr) _tracks.emplace_back(track);
}

void LayoutTimeline::addAnimationInfo(const AnimationInfo& info) {
    _animations[info.name] = info;
}

bool LayoutTimeline::IsAnimationInfoExists(const std::string& name) const {
    return _animations.contains(name);
}

const AnimationInfo* LayoutTimeline::getAnimationInfo(const std::string& name) const {
    const auto found = _animations.find(name);
    // Points into the map; adding other animations does not move it.
    return found == _animations.end() ? nullptr : &found->second;
}

void LayoutTimeline::setFrameRate(float framesPerSecond) {
    // A rate of zero or below is ignored, because reachEnd() divides by it.
    if (framesPerSecond > 0) _frameRate = framesPerSecond;
}

void LayoutTimeline::gotoFrameAndPlay(int startFrame, bool loop) {
    // A start past the duration gives a one-frame range: with duration 60, start 70 plays 70..70.
    startRange(startFrame, _duration, startFrame, loop);
}

void LayoutTimeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
    startRange(startFrame, endFrame, startFrame, loop);
}

void LayoutTimeline::gotoFrameAndPlay(int startFrame, int endFrame, int currentFrame, bool loop) {
    startRange(startFrame, endFrame, currentFrame, loop);
}

void LayoutTimeline::gotoFrameAndPause(int frame) {
    ++_generation;
    _playing = false;
    // The range and loop flag stay as they were, so resume() after an earlier start runs from this
    // frame towards that range's end.
    _originFrame = frame;
    _elapsedSeconds = 0;
    applyFrame(frame);
}

bool LayoutTimeline::play(const std::string& animationName, bool loop) {
    const AnimationInfo* info = getAnimationInfo(animationName);
    if (info == nullptr) {
        Log::warning(kLogTag, "no animation named \"" + animationName + "\"");
        return false;
    }
    startRange(info->startIndex, info->endIndex, info->startIndex, loop);
    return true;
}

// A frame rate from a file may be absurd: frames beyond the int range read as its ends.
int LayoutTimeline::getCurrentFrame() const {
    const double frame = _originFrame + _elapsedSeconds * _frameRate;
    const double floored = std::floor(frame + ActionInterval::kTimeEpsilon * _frameRate);
    // Clamped before the cast, since converting a double outside the int range is undefined.
    return static_cast<int>(std::clamp<double>(floored, INT_MIN, INT_MAX));
}

void LayoutTimeline::setAnimationEndCallFunc(const std::string& animationName,
                                             std::function<void()> callback) {
    // The name is looked up only when frames pass, so the callback may be set before its animation
    // is added.
    _endCallbacks[animationName] = std::move(callback);
}

void LayoutTimeline::removeAnimationEndCallFunc(const std::string& animationName) {
    _endCallbacks.erase(animationName);
}

LayoutTimeline* LayoutTimeline::clone() const {
    LayoutTimeline* copy = create();
    for (const auto& track : _tracks)
        copy->addTrack(track->clone());
    // Range, position and playing state are not copied: the clone stands still until it is started
    // itself.
    copy->_animations = _animations;
    copy->_endCallbacks = _endCallbacks;
    copy->_lastFrameCallback = _lastFrameCallback;
    copy->_duration = _duration;
    copy->_frameRate = _frameRate;
    return copy;
}

void LayoutTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Cleared before the root check, so a wrong target leaves no nodes of an earlier one bound.
    _bindings.clear();
    auto* root = dynamic_cast<LayoutRoot*>(target);
    if (root == nullptr) {
        Log::warning(kLogTag, "a timeline runs on the root node of its layout; nothing will move");
        return;
    }
    for (const auto& track : _tracks) {
        if (Node* node = root->getIndexedNode(track->getNodeIndex())) {
            _bindings.push_back({track, RefPtr<Node>(node)});
        }
    }
    // A start made before this call had no bindings to move, so its frame is shown now; an
    // untouched timeline leaves the nodes as they are.
    if (_ranged || _originFrame != 0) applyFrame(_originFrame + _elapsedSeconds * _frameRate);
}

void LayoutTimeline::stop() {
    _bindings.clear();
    Action::stop();
}

void LayoutTimeline::startRange(int startFrame, int endFrame, int currentFrame, bool loop) {
    ++_generation;
    _startFrame = startFrame;
    // Keeps the end from lying before the start, which the clamp below requires: 10..5 becomes
    // 10..10.
    _endFrame = std::max(startFrame, endFrame);
    _originFrame = std::clamp(currentFrame, _startFrame, _endFrame);
    _elapsedSeconds = 0;
    _loop = loop;
    _ranged = true;
    _playing = true;
    applyFrame(_originFrame);
}

// Frame times that add up to within the slack of a whole frame are that frame, so a key frame
// that holds (visibility, sprite frame) shows on the frame it is set for.
void LayoutTimeline::applyFrame(double frame) {
    const double whole = std::round(frame);
    if (std::abs(frame - whole) <= ActionInterval::kTimeEpsilon * _frameRate) frame = whole;
    for (auto& binding : _bindings)
        binding.track->apply(binding.node.get(), frame);
}

void LayoutTimeline::step(float dt) {
    if (!_playing) return;
    // A callback may drop the last outside reference while members are still needed.
    RefPtr<LayoutTimeline> keepAlive(this);
    const double slack = ActionInterval::kTimeEpsilon * _frameRate;
    const double previous = _originFrame + _elapsedSeconds * _frameRate;
    _elapsedSeconds += dt;
    const double frame = _originFrame + _elapsedSeconds * _frameRate;
    if (frame + slack < _endFrame) {
        applyFrame(frame);
        // Both bounds carry the slack, so below the end one step's range begins where the last one
        // stopped. Going from 9.5 to 10.2 covers an end at 10; the next step begins past it.
        fireEndCallbacks(previous + slack, frame + slack);
        return;
    }
    reachEnd(previous + slack);
}

void LayoutTimeline::reachEnd(double previousReached) {
    const unsigned generation = _generation;
    // Taken before the reset below clears the elapsed time.
    const double overshoot = _originFrame + _elapsedSeconds * _frameRate - _endFrame;
    applyFrame(_endFrame);
    // Settled before the callbacks, so they see a stopped timeline and a restart from one of them
    // is not overwritten.
    if (!_loop) {
        _playing = false;
        _originFrame = _endFrame;
        _elapsedSeconds = 0;
    }
    fireEndCallbacks(previousReached, _endFrame + ActionInterval::kTimeEpsilon * _frameRate);
    if (generation != _generation) return;
    // Runs a copy, as the callback may replace itself.
    if (auto callback = _lastFrameCallback) callback();
    if (generation != _generation || !_loop) return;
    // The time past the end carries into the next loop, so loops stay exact.
    const double length = _endFrame - _startFrame;
    _originFrame = _startFrame;
    // For range 0..30 at 60 frames a second, frame 33 overshoots by 3 and the next loop begins
    // 0.05 seconds in. An overshoot of 65 keeps 5, dropping whole loops. The end can be met
    // slightly early within the slack, hence the floor of 0; a range of no length would make fmod
    // return NaN.
    _elapsedSeconds = length > 0 ? std::fmod(std::max(0.0, overshoot), length) / _frameRate : 0;
    applyFrame(_originFrame + _elapsedSeconds * _frameRate);
}

void LayoutTimeline::fireEndCallbacks(double from, double to) {
    // Names are gathered first, because a callback that adds or removes entries would upset a loop
    // over the map.
    std::vector<std::pair<int, std::string>> reached;
    for (const auto& [name, callback] : _endCallbacks) {
        const AnimationInfo* info = getAnimationInfo(name);
        if (info != nullptr && info->endIndex > from && info->endIndex <= to) {
            reached.emplace_back(info->endIndex, name);
        }
    }
    // By end frame, then name, since the map has no order of its own.
    std::sort(reached.begin(), reached.end());
    const unsigned generation = _generation;
    for (const auto& entry : reached) {
        // Looked up again, as an earlier callback may have removed this one.
        const auto found = _endCallbacks.find(entry.second);
        if (found == _endCallbacks.end()) continue;
        auto callback = found->second;  // the callback may replace or remove itself
        if (callback) callback();
        if (generation != _generation) return;
    }
}

}  // namespace fw::ui
