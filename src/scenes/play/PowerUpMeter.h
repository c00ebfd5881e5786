// The power-up meter and button of the play screen: the offered power-up's picture, the charge
// bar filling with correct daubs (and firing the power-up when full), and the cool-down bar that
// empties after a use. Drawn again after every card redraw.
#pragma once

#include "framework/base/Ref.h"

class PlayGameScene;
namespace fw {
class ProgressTimer;
class Sprite;
namespace ui {
class Button;
}
}  // namespace fw

class PowerUpMeter : public fw::Ref {
public:
    static constexpr int kBarActionTag = 4401;
    static constexpr float kChargeSeconds = 0.5f;
    static constexpr float kCoolSeconds = 1.0f;

    static PowerUpMeter* create(PlayGameScene* scene) { return fw::create<PowerUpMeter>(scene); }
    bool init(PlayGameScene* scene);

    void refresh();
    // The button's tap, and the automatic use when the bar fills: one use per full meter.
    void usePowerUp();
    fw::ProgressTimer* chargeBar() const { return _bar; }

private:
    void showOffer(bool enabled);
    void showNothingOffered();
    void refreshCharging(float shown, int progress);
    void refreshCooling(float shown, int progress);
    void rebuildBar(const char* frame, float percent);
    void animateBar(float from, float to, float seconds, bool useAtEnd);

    PlayGameScene* _scene = nullptr;  // owns this meter
    fw::ProgressTimer* _bar = nullptr;
    fw::Sprite* _status = nullptr;
    fw::ui::Button* _button = nullptr;
};
