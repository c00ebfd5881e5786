// A bar that shows a percentage by cutting its picture.
#include "framework/ui/LoadingBar.h"

#include <algorithm>

#include "framework/resources/SpriteFrame.h"
#include "framework/scene/Sprite.h"

namespace fw::ui {

// Loading a picture, setting the percent and setting the direction each change one input of the
// cut, then updateCut() works out the visible strip anew from all of them. The picture's full
// rectangle is kept apart from the sprite's current one, so repeated cuts do not build on each
// other.
LoadingBar* LoadingBar::create() {
    return fw::create<LoadingBar>();
}

LoadingBar* LoadingBar::create(const std::string& picture, float percent) {
    return create(picture, TextureResType::LOCAL, percent);
}

LoadingBar* LoadingBar::create(const std::string& picture, TextureResType type, float percent) {
    return fw::create<LoadingBar>(picture, type, percent);
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    _bar = Sprite::create();
    addChild(_bar.get(), -1);
    return true;
}

bool LoadingBar::init(const std::string& picture, TextureResType type, float percent) {
    // Creates the sprite that loadTexture() needs.
    if (!init()) return false;
    loadTexture(picture, type);
    setPercent(percent);
    return true;
}

void LoadingBar::loadTexture(const std::string& picture, TextureResType type) {
    // Reset first, so a failed load leaves the bar with no size.
    _fullRect = Rect();
    if (loadPicture(_bar.get(), picture, type)) {
        SpriteFrame* frame = _bar->getSpriteFrame();
        // A picture inside a larger texture has its own origin there, which the cut must start
        // from.
        _fullRect = frame != nullptr && !frame->isRotated()
                        ? frame->getRect()
                        : Rect(Vec2(), _bar->getTexture()->getContentSize());
    }
    setContentSize(_fullRect.size);
    updateCut();
}

void LoadingBar::setPercent(float percent) {
    percent = std::clamp(percent, 0.0f, 100.0f);
    // Nothing is lost at the initial 0: loadTexture() has already cut with it.
    if (percent == _percent) return;
    _percent = percent;
    updateCut();
}

void LoadingBar::setDirection(Direction direction) {
    if (direction == _direction) return;
    _direction = direction;
    updateCut();
}

// Shows the kept part of the picture in its place on the bar.
void LoadingBar::updateCut() {
    // Without a texture the percent and direction are only remembered; loadTexture() applies them.
    if (_bar->getTexture() == nullptr) return;
    const float kept = _fullRect.size.width * _percent / 100.0f;
    const float cutOff = _fullRect.size.width - kept;
    const bool fromRight = _direction == Direction::RIGHT;
    // For a picture at x 40, 200 wide, at 25 percent, LEFT keeps 40..90 and RIGHT keeps 190..240.
    Rect cut(Vec2(_fullRect.origin.x + (fromRight ? cutOff : 0), _fullRect.origin.y),
             Size(kept, _fullRect.size.height));
    _bar->setTextureRect(cut);
    _bar->setVisible(kept > 0);
    // Anchored at the edge it fills from, so that edge stays put as the strip changes width.
    _bar->setAnchorPoint(Vec2(fromRight ? 1.0f : 0.0f, 0));
    _bar->setPosition(fromRight ? _fullRect.size.width : 0, 0);
}

}  // namespace fw::ui
