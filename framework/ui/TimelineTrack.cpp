// The key frames of one node in a layout timeline, and how a frame is worked out from them.
#include "framework/ui/TimelineTrack.h"

#include <algorithm>
#include <cmath>

#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/Node.h"
#include "framework/scene/Sprite.h"

namespace fw::ui {

namespace {

float eased(TimelineEase ease, float t) {
    switch (ease) {
        case TimelineEase::Linear:
            return t;
        case TimelineEase::In:
            return t * t;
        case TimelineEase::Out:
            return t * (2 - t);
        case TimelineEase::InOut:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case TimelineEase::Hold:
            return 0;
    }
    return t;
}

// The last key at or before `frame`, or nullptr when the first key is still ahead.
template <class Key>
const Key* keyAtOrBefore(const std::vector<Key>& keys, double frame) {
    auto after = std::upper_bound(keys.begin(), keys.end(), frame,
                                  [](double f, const Key& key) { return f < key.frame; });
    return after == keys.begin() ? nullptr : &*(after - 1);
}

// The tweened value at `frame`; false while the first key is still ahead.
template <class Key, class T>
bool tweened(const std::vector<Key>& keys, double frame, T& out) {
    const Key* key = keyAtOrBefore(keys, frame);
    if (key == nullptr) return false;
    const Key* next = key + 1;
    if (next == keys.data() + keys.size() || next->frame <= key->frame) {
        out = key->value;
        return true;
    }
    const float t = eased(key->ease, float((frame - key->frame) / (next->frame - key->frame)));
    out = key->value + (next->value - key->value) * t;
    return true;
}

}  // namespace

TimelineTrack* TimelineTrack::create(int nodeIndex) {
    return fw::create<TimelineTrack>(nodeIndex);
}

TimelineTrack* TimelineTrack::clone() const {
    TimelineTrack* copy = create(_nodeIndex);
    copy->_position = _position;
    copy->_scale = _scale;
    copy->_rotation = _rotation;
    copy->_opacity = _opacity;
    copy->_visible = _visible;
    copy->_spriteFrame = _spriteFrame;
    return copy;
}

bool TimelineTrack::empty() const {
    return _position.empty() && _scale.empty() && _rotation.empty() && _opacity.empty() &&
           _visible.empty() && _spriteFrame.empty();
}

void TimelineTrack::apply(Node* node, double frame) {
    Vec2 vector;
    float number = 0;
    if (tweened(_position, frame, vector)) node->setPosition(vector);
    if (tweened(_scale, frame, vector)) node->setScale(vector.x, vector.y);
    if (tweened(_rotation, frame, number)) node->setRotation(number);
    if (tweened(_opacity, frame, number)) {
        node->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(number, 0.0f, 255.0f))));
    }
    if (const FlagKey* key = keyAtOrBefore(_visible, frame)) node->setVisible(key->value);
    applySpriteFrame(node, frame);
}

void TimelineTrack::applySpriteFrame(Node* node, double frame) {
    const FrameKey* key = keyAtOrBefore(_spriteFrame, frame);
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (key == nullptr || sprite == nullptr || key->value == _shownSpriteFrame) return;
    _shownSpriteFrame = key->value;
    // A name in the frame cache is a sprite frame; anything else is a picture file.
    if (SpriteFrame* found = SpriteFrameCache::getInstance()->findSpriteFrame(key->value)) {
        sprite->setSpriteFrame(found);
    } else {
        sprite->setTexture(key->value);
    }
}

}  // namespace fw::ui
