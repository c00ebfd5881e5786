// The frame-animated sprite: two child sprites (one shown, one hidden) and picture sequences
// kept in the animation cache by base name, so that every later start reuses the first one built.
#include "widgets/BaseSprite.h"

#include <cstdio>

#include "framework/actions/Animate.h"
#include "framework/actions/CallFunc.h"
#include "framework/actions/RepeatForever.h"
#include "framework/actions/Sequence.h"
#include "framework/resources/AnimationCache.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"

namespace {

// The picture of one step: the sprite frame of that name, else a frame of the whole picture
// file of that name, else a gap.
fw::SpriteFrame* frameForPicture(const std::string& picture) {
    if (fw::SpriteFrame* frame = fw::SpriteFrameCache::getInstance()->findSpriteFrame(picture)) {
        return frame;
    }
    // The path lookup comes first so that the texture cache is only asked for a file that exists;
    // a number with neither a frame nor a file gives nullptr, the gap of that step.
    if (fw::FileUtils::getInstance()->fullPathForFilename(picture).empty()) return nullptr;
    fw::Texture2D* texture = fw::TextureCache::getInstance()->addImage(picture);
    return texture
               ? fw::SpriteFrame::create(texture, fw::Rect(fw::Vec2(), texture->getContentSize()))
               : nullptr;
}

// Numbers run from `first` to `first + count - 1`: first 3 and count 4 ask for _03, _04, _05 and
// _06. A count of 0 or less adds no frames at all.
fw::Animation* buildSequence(const std::string& baseName, int first, int count, float delay) {
    fw::Animation* animation = fw::Animation::create();
    animation->setDelayPerUnit(delay);
    for (int i = first; i < first + count; ++i)
        animation->addSpriteFrame(frameForPicture(BaseSprite::pictureName(baseName, i)));
    return animation;
}

}  // namespace

BaseSprite* BaseSprite::create(const std::string& picture, const std::string& secondPicture,
                               int value) {
    return fw::create<BaseSprite>(picture, secondPicture, value);
}

bool BaseSprite::init(const std::string& picture, const std::string& secondPicture, int) {
    if (!fw::Sprite::init()) return false;
    setAnchorPoint(fw::Vec2(0.5f, 0.5f));
    _mainSprite = makeChild(picture);
    // The node takes the size of the main picture alone, so the second picture never affects how
    // the sprite is laid out or anchored.
    setContentSize(_mainSprite->getContentSize());
    _secondSprite = makeChild(secondPicture);
    _secondSprite->setVisible(false);
    return true;
}

fw::Sprite* BaseSprite::makeChild(const std::string& picture) {
    fw::Sprite* sprite = fw::SpriteFrameCache::getInstance()->findSpriteFrame(picture)
                             ? fw::Sprite::createWithSpriteFrameName(picture)
                             : fw::Sprite::create(picture);
    const fw::Size& size = sprite->getContentSize();
    // Half its own size from the parent's origin puts each child's lower left corner on that
    // origin. Two pictures of different sizes therefore share that corner, not their centres.
    sprite->setPosition(size.width / 2, size.height / 2);
    addChild(sprite);
    return sprite;
}

std::string BaseSprite::pictureName(const std::string& baseName, int index) {
    char number[16];
    // Two digits are the minimum, not a limit: 7 gives "_07.png" and 120 gives "_120.png". Sixteen
    // bytes just hold the largest int: the underscore, ten digits, ".png" and the terminating
    // zero.
    std::snprintf(number, sizeof number, "_%02d.png", index);
    return baseName + number;
}

void BaseSprite::StartSwitchPicAnimate(const std::string& baseName, int first, int count, bool loop,
                                       float delay, fw::Ref* target, Callback callback) {
    // Set at the first start and never put back to 0 by this class, so it does not tell whether a
    // sequence is still playing.
    _animationState = 1;
    // The first sequence built under a base name serves every later start, whatever they ask.
    fw::AnimationCache* cache = fw::AnimationCache::getInstance();
    fw::Animation* animation = cache->getAnimation(baseName);
    if (animation == nullptr) {
        // `first`, `count` and `delay` count only here. If a base name was first started with 1
        // and 10, a later start with 5 and 3 still plays pictures 1 to 10 at the first delay.
        // Different ranges need different base names.
        animation = buildSequence(baseName, first, count, delay);
        cache->addAnimation(animation, baseName);
    }
    // Ends the sequence still running from an earlier start; otherwise two actions would set the
    // main sprite's picture in turn.
    _mainSprite->stopActionByTag(kSequenceActionTag);
    fw::Action* action = nullptr;
    fw::Animate* animate = fw::Animate::create(animation);
    // Looping wins over the callback, which is then dropped. Without looping, `target` merely
    // switches the callback on: it must not be null, but the callback receives the main sprite
    // instead.
    if (loop) {
        action = fw::RepeatForever::create(animate);
    } else if (target && callback) {
        fw::Sprite* main = _mainSprite.get();
        action = fw::Sequence::create(animate,
                                      fw::CallFunc::create([main, callback] { callback(main); }));
    } else {
        action = animate;
    }
    // Every kind of action gets the tag, since the next start finds the running one by it.
    action->setTag(kSequenceActionTag);
    _mainSprite->runAction(action);
}

void BaseSprite::setOpacity(uint8_t opacity) {
    fw::Sprite::setOpacity(opacity);
    // The pictures are drawn by the children, so each gets the value itself, the hidden one too,
    // ready for when it is shown.
    _mainSprite->setOpacity(opacity);
    _secondSprite->setOpacity(opacity);
}
