// A frame animation.
#include "framework/resources/Animation.h"

#include "framework/resources/SpriteFrameCache.h"

namespace fw {

// Builds a sequence of sprite frames with one delay and one loop count for them all. Frames given
// by pointer or by name both go through addSpriteFrame, which appends, so order is kept and a
// repeated frame appears again.
Animation* Animation::create() {
    return fw::create<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    animation->_delayPerUnit = delayPerUnit;
    animation->_loops = loops;
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    _frames.emplace_back(frame);
}

void Animation::addSpriteFrameWithFileName(const std::string& frameName) {
    addSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

}  // namespace fw
