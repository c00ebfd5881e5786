// The power-up meter and button of the play screen: the offered power-up's picture and name,
// the charge bar filling with correct daubs (and firing the power-up when full), and the
// cool-down bar that empties after a use. Drawn again after every card redraw.
#pragma once

#include <functional>

#include <utility>

#include "framework/base/Ref.h"

namespace fw {
class Label;
class Node;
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

    // The meter on the screen's status picture, button and bar holder; `afterUse` redraws the
    // cards a use has changed.
    static PowerUpMeter* create(fw::Sprite* status, fw::ui::Button* button, fw::Node* holder,
                                std::function<void()> afterUse) {
        return fw::create<PowerUpMeter>(status, button, holder, std::move(afterUse));
    }
    bool init(fw::Sprite* status, fw::ui::Button* button, fw::Node* holder,
              std::function<void()> afterUse);

    void refresh();
    // The button's tap, and the automatic use when the bar fills: one use per full meter.
    void usePowerUp();
    fw::ProgressTimer* chargeBar() const { return _bar; }
    // The cool-down after a use is shown, until the next correct daub empties the meter.
    bool isCoolingDown() const { return _coolingDown; }

private:
    void showOffer(bool enabled);
    void showNothingOffered();
    void refreshCharging(float shown, int progress);
    void refreshCooling(float shown, int progress);
    void rebuildBar(const char* frame, float percent);
    void animateBar(float from, float to, float seconds, bool useAtEnd);

    std::function<void()> _afterUse;
    bool _coolingDown = false;
    fw::ProgressTimer* _bar = nullptr;
    fw::Sprite* _status = nullptr;
    fw::Label* _name = nullptr;
    fw::ui::Button* _button = nullptr;
};
