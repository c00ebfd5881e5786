// A horizontal slider: a track picture, a progress bar filling it up to the percent and a ball
// the player drags. Touching the track or the ball sets the percent from the finger's place;
// every change of the percent by touch is reported as a percent-changed event.
#pragma once

#include <functional>
#include <string>

#include "framework/base/RefPtr.h"
#include "framework/ui/LoadingBar.h"
#include "framework/ui/Widget.h"

namespace fw::ui {

class Slider : public Widget {
public:
    enum class EventType {
        ON_PERCENTAGE_CHANGED,
        ON_SLIDEBALL_DOWN,
        ON_SLIDEBALL_UP,
        ON_SLIDEBALL_CANCEL
    };
    using Callback = std::function<void(Ref* sender, EventType type)>;

    static Slider* create();
    static Slider* create(const std::string& bar, const std::string& ball,
                          TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& bar, const std::string& ball, TextureResType type);

    void loadBarTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& name,
                                TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "",
                              TextureResType type = TextureResType::LOCAL);

    // Clamped to 0..max; setting it from code reports no event.
    void setPercent(int percent);
    int getPercent() const { return _percent; }
    void setMaxPercent(int maxPercent);
    int getMaxPercent() const { return _maxPercent; }

    void addEventListener(Callback callback) { _callback = std::move(callback); }

    // The track, widened to take in the ball where it overhangs.
    Rect getTouchArea() const override;

    // The arrow keys move the ball a tenth of the track, reported as a drag's change would be;
    // a press does nothing (a tap on the centre would jump the ball to the middle).
    bool isFocusable() const override { return _callback && takesTapNow(); }
    void pressByKey() override {}
    bool stepByKey(int direction) override;

protected:
    void onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onPressStateChanged() override { updateBallLook(); }
    void onBrightStateChanged() override { updateBallLook(); }

private:
    void layout();
    void updateBallLook();
    void placeBall();
    void setPercentFromTouch(Touch* touch);
    void report(EventType type);

    RefPtr<Sprite> _track;
    RefPtr<LoadingBar> _progress;
    RefPtr<Sprite> _ballNormal;
    RefPtr<Sprite> _ballPressed;
    RefPtr<Sprite> _ballDisabled;
    bool _hasBallPressed = false;
    bool _hasBallDisabled = false;
    Callback _callback;
    int _percent = 0;
    int _maxPercent = 100;
};

}  // namespace fw::ui
