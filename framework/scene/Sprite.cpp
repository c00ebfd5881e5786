// A picture on stage.
#include "framework/scene/Sprite.h"

#include "framework/base/Log.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"

namespace fw {

// Holds one picture and the numbers needed to draw it as a textured quad. Factories make an empty
// sprite first and then fill it, so a failed load still returns a sprite. Whole textures and
// texture parts end in setTextureRect, frames in setSpriteFrame; both store the source rectangle,
// the place in node space and the content size, then compute the texture coordinates. draw uses
// those stored values and shows nothing without a texture.
Sprite* Sprite::create() {
    return fw::create<Sprite>();
}

Sprite* Sprite::create(const std::string& filename) {
    Sprite* sprite = create();
    sprite->initWithFile(filename);
    return sprite;
}

// The rectangle is in texture pixels and becomes the content size. When no texture comes back,
// initWithTexture leaves the sprite empty with zero size.
Sprite* Sprite::create(const std::string& filename, const Rect& pixelRect) {
    Sprite* sprite = create();
    sprite->initWithTexture(TextureCache::getInstance()->addImage(filename), pixelRect, false);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* sprite = create();
    if (texture != nullptr) sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& pixelRect, bool rotated) {
    Sprite* sprite = create();
    sprite->initWithTexture(texture, pixelRect, rotated);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->initWithSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    Sprite* sprite = create();
    sprite->initWithSpriteFrameName(frameName);
    return sprite;
}

bool Sprite::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// Drops the picture but leaves the content size to the caller: the failed init paths set it to
// zero, setDisplayFrame keeps it. Flip flags also survive.
void Sprite::clearPicture() {
    _texture = nullptr;
    _frame = nullptr;
    _rect = Rect();
    _drawnRect = Rect();
    _rotated = false;
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) {
        clearPicture();
        setContentSize(Size());
        return false;
    }
    setTexture(texture);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& pixelRect, bool rotated) {
    clearPicture();
    if (texture == nullptr) {
        setContentSize(Size());
        return false;
    }
    _texture = texture;
    setTextureRect(pixelRect, rotated);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        clearPicture();
        setContentSize(Size());
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

// A lookup that yields no frame empties the sprite, whereas setSpriteFrame with the same name
// would leave the old picture showing.
bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    if (!initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName))) {
        return false;
    }
    return true;
}

void Sprite::setTexture(const std::string& filename) {
    initWithFile(filename);
}

// Null is ignored and the old picture stays; the overload taking a file name empties the sprite
// when loading fails.
void Sprite::setTexture(Texture2D* texture) {
    if (texture == nullptr) return;
    initWithTexture(texture, Rect(Vec2(), texture->getContentSize()), false);
}

void Sprite::setTextureRect(const Rect& pixelRect, bool rotated) {
    _rect = pixelRect;
    _rotated = rotated;
    // A plain rectangle has no trimmed border, so it fills the content: a part at (10, 20) sized
    // 30 by 40 is drawn at (0, 0) with size 30 by 40.
    _drawnRect = Rect(Vec2(), pixelRect.size);
    setContentSize(pixelRect.size);
    updateUv();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) return;
    // Keeps the frame alive through the whole call, even while the members holding references are
    // being replaced.
    RefPtr<SpriteFrame> keep = frame;
    _texture = frame->getTexture();
    _frame = frame;
    _rect = frame->getRect();
    _rotated = frame->isRotated();
    _drawnRect = frame->getTrimmedPlacement();
    setContentSize(frame->getOriginalSize());
    updateUv();
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame == nullptr) return;
    setSpriteFrame(frame);
}

std::string Sprite::describePicture() const {
    if (_frame && !_frame->getName().empty()) return _frame->getName();
    return _texture ? _texture->getPath() : std::string();
}

// Null means an empty step here, unlike in setSpriteFrame, where it changes nothing.
void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (frame != nullptr) return setSpriteFrame(frame);
    // A gap: no picture for this step, at the size the sprite had.
    const Size size = getContentSize();
    clearPicture();
    setContentSize(size);
}

// Must run after _rect, _rotated and _texture are set, since the coordinates are derived from all
// three.
void Sprite::updateUv() {
    if (!_texture) return;
    _uv = DrawContext::uvForRect(_rect, static_cast<float>(_texture->getPixelsWide()),
                                 static_cast<float>(_texture->getPixelsHigh()), _rotated);
}

void Sprite::draw(DrawContext& context, const AffineTransform& toWorld) {
    if (!_texture) return;
    // Flips work on a copy, so _uv stays unflipped and toggling a flag needs no recomputation.
    // Corners a, b, c, d become b, a, d, c when flipped in x, and d, c, b, a when flipped in both
    // axes.
    QuadUv uv = _uv;
    if (_flippedX) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[2], uv[3]);
    }
    if (_flippedY) {
        std::swap(uv[0], uv[2]);
        std::swap(uv[1], uv[3]);
    }
    context.drawQuad(_texture->getHandle(), _drawnRect, uv, toWorld, displayedColor4B());
}

}  // namespace fw
