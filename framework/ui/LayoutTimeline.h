// The timeline of a layout: key-frame tracks for the layout's nodes and named animations (start
// and end frames). Run it on the layout's root node, then play from a frame or play a named
// animation, looped or once. Time is exact: an animation of n frames at f frames a second ends
// on the frame at which n/f seconds have gone by since it started, and its end callback runs
// then, after the nodes show its last frame.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/actions/Action.h"
#include "framework/base/RefPtr.h"
#include "framework/ui/TimelineTrack.h"

namespace fw::ui {

struct AnimationInfo {
    std::string name;
    int startIndex = 0;
    int endIndex = 0;
};

class LayoutTimeline : public Action {
public:
    static constexpr float kDefaultFrameRate = 60;

    static LayoutTimeline* create();
    bool init() { return true; }

    // --- Content (the loader fills these) ------------------------------------------------
    void addTrack(TimelineTrack* track);
    void addAnimationInfo(const AnimationInfo& info);
    bool IsAnimationInfoExists(const std::string& name) const;
    const AnimationInfo* getAnimationInfo(const std::string& name) const;
    void setDuration(int frames) { _duration = frames; }
    int getDuration() const { return _duration; }
    void setFrameRate(float framesPerSecond);
    float getFrameRate() const { return _frameRate; }

    // --- Playing ----------------------------------------------------------------------------
    // Plays from `startFrame` to the end of the timeline (or to `endFrame`).
    void gotoFrameAndPlay(int startFrame, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    // Plays the range [startFrame, endFrame] beginning at `currentFrame`.
    void gotoFrameAndPlay(int startFrame, int endFrame, int currentFrame, bool loop);
    void gotoFrameAndPause(int frame);
    // Plays the named animation; false (warned) when the timeline has none of that name.
    bool play(const std::string& animationName, bool loop);
    void pause() { _playing = false; }
    void resume() { _playing = _ranged; }
    bool isPlaying() const { return _playing; }
    bool isLooping() const { return _loop; }
    int getCurrentFrame() const;
    int getStartFrame() const { return _startFrame; }
    int getEndFrame() const { return _endFrame; }

    // Runs when the playback reaches the end frame of the named animation (once per loop).
    void setAnimationEndCallFunc(const std::string& animationName, std::function<void()> callback);
    void removeAnimationEndCallFunc(const std::string& animationName);
    // Runs whenever the playback reaches its end frame.
    void setLastFrameCallFunc(std::function<void()> callback) { _lastFrameCallback = callback; }

    // --- Action -----------------------------------------------------------------------------
    LayoutTimeline* clone() const override;
    // Binds the tracks to the nodes of the layout root `target` and shows the current frame.
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Never done by itself: a timeline stays on its node until stopped.
    bool isDone() const override { return false; }
    void stop() override;

private:
    struct Binding {
        RefPtr<TimelineTrack> track;
        RefPtr<Node> node;
    };

    void startRange(int startFrame, int endFrame, int currentFrame, bool loop);
    void applyFrame(double frame);
    // Callbacks of animations whose end frame lies in (from, to].
    void fireEndCallbacks(double from, double to);
    void reachEnd(double previousFrame);

    std::vector<RefPtr<TimelineTrack>> _tracks;
    std::vector<Binding> _bindings;
    std::unordered_map<std::string, AnimationInfo> _animations;
    std::unordered_map<std::string, std::function<void()>> _endCallbacks;
    std::function<void()> _lastFrameCallback;
    int _duration = 0;
    float _frameRate = kDefaultFrameRate;

    bool _ranged = false;
    bool _playing = false;
    bool _loop = false;
    int _startFrame = 0;
    int _endFrame = 0;
    // Where the playback stands: the frame it started from plus the time since, in frames.
    double _originFrame = 0;
    double _elapsedSeconds = 0;
    // Bumped by every start or stop, so a callback that restarts the playback is noticed.
    unsigned _generation = 0;
};

}  // namespace fw::ui
