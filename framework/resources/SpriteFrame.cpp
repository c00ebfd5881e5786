// A picture inside a texture.
#include "framework/resources/SpriteFrame.h"

namespace fw {

// Builds a frame from a texture, a rectangle and its trimming, and works out where the kept part
// sits in the untrimmed picture. This shorter form passes on an unturned frame with no trimming.
SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    return create(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    return fw::create<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    if (texture == nullptr) return false;
    _texture = texture;
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    // A sheet that gives no untrimmed size counts as untrimmed; only the width is tested.
    _originalSize = originalSize.width > 0 ? originalSize : rect.size;
    return true;
}

Rect SpriteFrame::getTrimmedPlacement() const {
    // Untrimmed 100x80, kept 60x40, offset (5, -10): x = 20 + 5 = 25, y = 20 - 10 = 10.
    return Rect((_originalSize.width - _rect.size.width) / 2 + _offset.x,
                (_originalSize.height - _rect.size.height) / 2 + _offset.y, _rect.size.width,
                _rect.size.height);
}

}  // namespace fw
