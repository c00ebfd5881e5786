// A sprite that plays numbered picture sequences (name_01.png, name_02.png, ...) as a frame
// animation: the clock's gain and loss effects and the level-up banner use it.
#pragma once

#include <functional>
#include <string>

#include "framework/base/RefPtr.h"
#include "framework/scene/Sprite.h"

class BaseSprite : public fw::Sprite {
public:
    using Callback = std::function<void(fw::Node* mainSprite)>;
    static constexpr int kSequenceActionTag = 0;

    // `value` is kept for callers that pass it; nothing reads it.
    static BaseSprite* create(const std::string& picture, const std::string& secondPicture,
                              int value);
    bool init(const std::string& picture, const std::string& secondPicture, int value);

    // Plays `count` pictures from number `first` of `baseName`, `delay` seconds each; the
    // sequence is built once per base name and reused. `callback` runs with the main sprite when
    // a sequence that does not loop ends.
    void StartSwitchPicAnimate(const std::string& baseName, int first, int count, bool loop,
                               float delay, fw::Ref* target = nullptr, Callback callback = {});
    void setOpacity(uint8_t opacity) override;

    fw::Sprite* getMainSprite() const { return _mainSprite.get(); }
    fw::Sprite* getSecondSprite() const { return _secondSprite.get(); }
    int getAnimationState() const { return _animationState; }
    // "%s_%02d.png": the picture name of number `index` of a sequence.
    static std::string pictureName(const std::string& baseName, int index);

private:
    fw::Sprite* makeChild(const std::string& picture);

    fw::RefPtr<fw::Sprite> _mainSprite;
    fw::RefPtr<fw::Sprite> _secondSprite;
    int _animationState = 0;
};
