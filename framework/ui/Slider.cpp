// A horizontal slider with a track, a progress bar and a ball.
#include "framework/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "framework/base/Touch.h"
#include "framework/scene/Sprite.h"

namespace fw::ui {

namespace {

// The percent is a whole number from 0 to the maximum, and placeBall() turns it into the ball's
// position and the progress bar's fill. Touches and arrow keys work out a new percent, store it
// through setPercent() and then report it, so a listener reads the new value; code calling
// setPercent() directly stays silent. Which of the three ball sprites shows depends on the
// widget's state and on which pictures loaded, while all three move together.
Sprite* makePart(Node* parent, int z) {
    Sprite* sprite = Sprite::create();
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

Slider* Slider::create() {
    return fw::create<Slider>();
}

Slider* Slider::create(const std::string& bar, const std::string& ball, TextureResType type) {
    return fw::create<Slider>(bar, ball, type);
}

bool Slider::init() {
    if (!Widget::init()) return false;
    _track = makePart(this, -2);
    _track->setAnchorPoint(Vec2());
    _progress = LoadingBar::create();
    _progress->setAnchorPoint(Vec2());
    addChild(_progress.get(), -1);
    _ballNormal = makePart(this, 1);
    _ballPressed = makePart(this, 1);
    _ballDisabled = makePart(this, 1);
    setTouchEnabled(true);
    updateBallLook();
    return true;
}

bool Slider::init(const std::string& bar, const std::string& ball, TextureResType type) {
    if (!init()) return false;
    loadBarTexture(bar, type);
    loadSlidBallTextures(ball, "", "", type);
    return true;
}

void Slider::loadBarTexture(const std::string& name, TextureResType type) {
    loadPicture(_track.get(), name, type);
    // The track picture sets the slider's size, which layout() and the touch mapping build on.
    setContentSize(_track->getContentSize());
    layout();
}

void Slider::loadProgressBarTexture(const std::string& name, TextureResType type) {
    _progress->loadTexture(name, type);
    layout();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                                  const std::string& disabled, TextureResType type) {
    loadPicture(_ballNormal.get(), normal, type);
    // Whether the picture loaded is remembered, so a state without one keeps the normal ball.
    _hasBallPressed = loadPicture(_ballPressed.get(), pressed, type);
    _hasBallDisabled = loadPicture(_ballDisabled.get(), disabled, type);
    layout();
}

void Slider::setPercent(int percent) {
    percent = std::clamp(percent, 0, _maxPercent);
    if (percent == _percent) return;
    _percent = percent;
    placeBall();
}

void Slider::setMaxPercent(int maxPercent) {
    // At least 1, because placeBall() divides by it.
    _maxPercent = std::max(1, maxPercent);
    _percent = std::min(_percent, _maxPercent);
    // Needed even when the percent is unchanged: 50 of 100 is the middle, 50 of 200 a quarter.
    placeBall();
}

Rect Slider::getTouchArea() const {
    const Size& size = getContentSize();
    const Size& ball = _ballNormal->getContentSize();
    const float height = std::max(size.height, ball.height);
    // Half a ball is added at each end. A 200 by 10 track with a 40 by 30 ball gives x -20, y -10,
    // width 240, height 30.
    return Rect(-ball.width / 2, (size.height - height) / 2, size.width + ball.width, height);
}

bool Slider::stepByKey(int direction) {
    if (!isFocusable()) return false;
    // A maximum below 10 would divide to a step of 0, so it moves by 1.
    const int step = std::max(1, _maxPercent / 10);
    const int percent = std::clamp(_percent + direction * step, 0, _maxPercent);
    // At either end the key still counts as handled, but there is no change to report.
    if (percent == _percent) return true;
    setPercent(percent);
    report(EventType::ON_PERCENTAGE_CHANGED);
    return true;
}

void Slider::onTouchBegan(Touch* touch) {
    // A changed percent is reported before the ball-down event.
    setPercentFromTouch(touch);
    report(EventType::ON_SLIDEBALL_DOWN);
}

void Slider::onTouchMoved(Touch* touch) {
    setPercentFromTouch(touch);
}

void Slider::onTouchEnded(Touch*) {
    report(EventType::ON_SLIDEBALL_UP);
}

void Slider::onTouchCancelled(Touch*) {
    report(EventType::ON_SLIDEBALL_CANCEL);
}

// The progress bar lies over the track, and the ball's middle stands on the track's middle line.
void Slider::layout() {
    const Size& size = getContentSize();
    const Size& progress = _progress->getContentSize();
    _progress->setPosition(0, (size.height - progress.height) / 2);
    placeBall();
}

void Slider::placeBall() {
    const Size& size = getContentSize();
    // The float width comes first, so no whole-number division occurs: 3 of 8 on a 200 wide track
    // gives 75.
    const float x = size.width * _percent / _maxPercent;
    for (Sprite* ball : {_ballNormal.get(), _ballPressed.get(), _ballDisabled.get()}) {
        ball->setPosition(x, size.height / 2);
    }
    _progress->setPercent(100.0f * _percent / _maxPercent);
}

void Slider::updateBallLook() {
    // A state change may arrive before init() has made the balls.
    if (!_ballNormal) return;
    const bool disabled = !isEnabled() || !isBright();
    const bool pressed = !disabled && isHighlighted() && _hasBallPressed;
    _ballDisabled->setVisible(disabled && _hasBallDisabled);
    _ballPressed->setVisible(pressed);
    // Exactly one ball shows: the normal one stands in whenever neither of the others does.
    _ballNormal->setVisible(!pressed && !(disabled && _hasBallDisabled));
}

void Slider::setPercentFromTouch(Touch* touch) {
    const float width = getContentSize().width;
    // Without a width there is no scale to divide by.
    if (width <= 0) return;
    const float x = convertToNodeSpace(touch->getLocation()).x;
    const int percent =
        std::clamp(static_cast<int>(std::lround(x / width * _maxPercent)), 0, _maxPercent);
    if (percent == _percent) return;
    setPercent(percent);
    report(EventType::ON_PERCENTAGE_CHANGED);
}

void Slider::report(EventType type) {
    if (!_callback) return;
    // Runs a copy, since the listener may replace itself during the call.
    auto callback = _callback;
    callback(this, type);
}

}  // namespace fw::ui
