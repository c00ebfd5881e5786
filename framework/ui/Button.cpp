// A push button with normal, pressed and disabled pictures and an optional title.
#include "framework/ui/Button.h"

#include "framework/scene/Label.h"
#include "framework/scene/Sprite.h"

namespace fw::ui {

namespace {

// Builds a button from three stacked picture sprites, of which one is visible at a time, and a
// title made on demand. Loading a picture or changing the size leads to fitPictures, which places
// and stretches the sprites and then calls updateLook. State changes go to updateLook directly; it
// picks the look and falls back to altering the normal picture when a special one is absent.
// _fixedSize decides whether the button follows its normal picture or the pictures follow the
// button.
constexpr int kDimmed = 128;
const Color3B kDimColor{kDimmed, kDimmed, kDimmed};

// Order -1 keeps the pictures beneath the title, which is added at order 1.
Sprite* makePictureChild(Node* parent) {
    Sprite* sprite = Sprite::create();
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    parent->addChild(sprite, -1);
    return sprite;
}

}  // namespace

Button* Button::create() {
    return fw::create<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled, TextureResType type) {
    return fw::create<Button>(normal, pressed, disabled, type);
}

bool Button::init() {
    if (!Widget::init()) return false;
    _normal = makePictureChild(this);
    _pressed = makePictureChild(this);
    _disabled = makePictureChild(this);
    setTouchEnabled(true);
    // Runs only once all three sprites exist, because it changes each of them.
    updateLook();
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed,
                  const std::string& disabled, TextureResType type) {
    if (!init()) return false;
    loadTextures(normal, pressed, disabled, type);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    loadPicture(_normal.get(), name, type);
    // Calls the Node version on purpose: the button's own setContentSize would set _fixedSize and
    // stop the size from following later pictures.
    if (!_fixedSize) Node::setContentSize(_normal->getContentSize());
    fitPictures();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    // The result is remembered so that updateLook knows whether to show this sprite or zoom the
    // normal one.
    _hasPressed = loadPicture(_pressed.get(), name, type);
    fitPictures();
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    _hasDisabled = loadPicture(_disabled.get(), name, type);
    fitPictures();
}

void Button::setContentSize(const Size& size) {
    _fixedSize = true;
    Node::setContentSize(size);
    fitPictures();
}

// Passing false freezes the current size as the fixed one; pictures loaded later are stretched to
// it.
void Button::ignoreContentAdaptWithSize(bool ignore) {
    _fixedSize = !ignore;
    if (ignore) Node::setContentSize(_normal->getContentSize());
    fitPictures();
}

Vec2 Button::stretchOf(const Sprite* sprite) const {
    const Size& own = sprite->getContentSize();
    const Size& size = getContentSize();
    // A picture without width or height keeps scale 1, which avoids dividing by zero. At a fixed
    // 200 by 60, a 100 by 40 picture gets (2, 1.5).
    if (!_fixedSize || own.width <= 0 || own.height <= 0) return Vec2(1, 1);
    return Vec2(size.width / own.width, size.height / own.height);
}

// Centres every picture and, at a fixed size, stretches it to the button.
void Button::fitPictures() {
    const Size& size = getContentSize();
    for (Sprite* sprite : {_normal.get(), _pressed.get(), _disabled.get()}) {
        sprite->setPosition(size.width / 2, size.height / 2);
        const Vec2 stretch = stretchOf(sprite);
        sprite->setScale(stretch.x, stretch.y);
    }
    if (_title) _title->setPosition(size.width / 2, size.height / 2);
    // Comes last because the loop has just reset the normal picture's scale, which would otherwise
    // lose its zoom while pressed.
    updateLook();
}

void Button::updateLook() {
    if (!_normal) return;
    // Disabled wins over highlighted, and a button that is enabled but not bright also looks
    // disabled.
    const bool disabled = !isEnabled() || !isBright();
    _look = disabled ? Look::DISABLED : isHighlighted() ? Look::PRESSED : Look::NORMAL;
    const bool showPressed = _look == Look::PRESSED && _hasPressed;
    const bool showDisabled = _look == Look::DISABLED && _hasDisabled;
    // The normal picture gives way only to a picture that was really loaded, so a missing one
    // never leaves the button blank.
    _normal->setVisible(!showPressed && !showDisabled);
    _pressed->setVisible(showPressed);
    _disabled->setVisible(showDisabled);
    // Stand-ins for a missing picture: the normal one zoomed while pressed, dimmed when disabled.
    const float zoom = _look == Look::PRESSED && !_hasPressed ? kPressedZoom : 1;
    const Vec2 stretch = stretchOf(_normal.get());
    // Scale and colour are set afresh from the stretch each time, so repeated presses don't add
    // up: a stretch of 2 gives 2.2 while pressed and 2 again after.
    _normal->setScale(stretch.x * zoom, stretch.y * zoom);
    _normal->setColor(_look == Look::DISABLED && !_hasDisabled ? kDimColor : Color3B::WHITE);
}

// Creates the title on first use, with the font name and size stored so far; calls after that keep
// the same label.
void Button::ensureTitle() {
    if (_title) return;
    _title = Label::createWithTTF("", _titleFont, _titleFontSize, Size(), TextHAlignment::CENTER,
                                  TextVAlignment::CENTER);
    _title->setAnchorPoint(Vec2(0.5f, 0.5f));
    _title->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(_title.get(), 1);
}

void Button::setTitleText(const std::string& text) {
    ensureTitle();
    _title->setString(text);
}

std::string Button::getTitleText() const {
    return _title ? _title->getString() : std::string();
}

void Button::setTitleFontName(const std::string& fontFile) {
    // Stored even without a title, so a font chosen before the text still applies when ensureTitle
    // makes the label.
    _titleFont = fontFile;
    if (_title) _title->setTTFFont(fontFile, _titleFontSize);
}

void Button::setTitleFontSize(float size) {
    _titleFontSize = size;
    if (_title) _title->setTTFFont(_titleFont, size);
}

// Creates the label if needed, so the colour may be set before the text. The title is always fully
// opaque.
void Button::setTitleColor(const Color3B& color) {
    ensureTitle();
    _title->setTextColor(Color4B(color, 255));
}

}  // namespace fw::ui
