// A frame animation: sprite frames shown one after the other, each for the same delay, played a
// number of times (the Animate action plays it on a sprite). A missing frame is kept as a gap:
// its step shows no picture, and the animation still lasts every step.
#pragma once

#include <vector>

#include "framework/base/Ref.h"
#include "framework/base/RefPtr.h"
#include "framework/resources/SpriteFrame.h"

namespace fw {

class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, unsigned loops = 1);
    bool init() { return true; }

    // nullptr adds a gap.
    void addSpriteFrame(SpriteFrame* frame);
    // Adds the frame called `frameName` in the sprite-frame cache (a gap, warned, when missing).
    void addSpriteFrameWithFileName(const std::string& frameName);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return _frames; }

    void setDelayPerUnit(float delay) { _delayPerUnit = delay; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setLoops(unsigned loops) { _loops = loops; }
    unsigned getLoops() const { return _loops; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    // One pass over every frame; Animate plays getLoops() passes.
    float getDuration() const { return _delayPerUnit * static_cast<float>(_frames.size()); }

private:
    std::vector<RefPtr<SpriteFrame>> _frames;
    float _delayPerUnit = 0;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

}  // namespace fw
