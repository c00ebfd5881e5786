// The popup shown when a chapter's bonus timer runs out during a round: let the timer end, or
// pay chips (a thousandth of the pot) to extend it by an hour. Taps wait while it is open; the
// round time runs on.
#pragma once

#include <functional>

#include "engine/ClockHold.h"
#include "scenes/play/TouchCover.h"

namespace fw::ui {
class LayoutRoot;
class Text;
}  // namespace fw::ui

class BonusOverPopup : public TouchCover {
public:
    // The shop opens over the whole running scene.
    static constexpr int kShopZOrder = 1000;
    static constexpr const char* kLayout = "bonusTime_over.csb";
    enum Tag { kLetEnd = 1, kExtend = 2, kChipsText = 3, kPriceText = 4 };
    static constexpr int kZOrder = 200;

    // What the popup changes on the play screen: the bonus timer's text and the star bar.
    struct Screen {
        fw::ui::Text* timer = nullptr;
        std::function<void()> refreshStars;
    };

    // Opens the popup over `parent`, taps waiting meanwhile; nothing without its layout.
    static void open(fw::Node* parent, Screen screen);
    static BonusOverPopup* create(Screen screen) {
        return fw::create<BonusOverPopup>(std::move(screen));
    }
    bool init(Screen screen);

private:
    void letTimerEnd();
    void extendTimer();
    void close();
    void showChips();

    void showTimer(int64_t seconds);

    Screen _screen;
    ClockHold _hold;
    fw::ui::LayoutRoot* _panel = nullptr;
};
