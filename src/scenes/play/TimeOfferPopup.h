// The one offer per round of more time when the clock runs out: +10 s for 1000 coins, +20 s for
// 2000 coins (the shop opens when the coins are short), or the result screen.
#pragma once

#include <functional>

#include "scenes/play/TouchCover.h"

namespace fw::ui {
class LayoutRoot;
}

class TimeOfferPopup : public TouchCover {
public:
    // The shop opens over the whole running scene.
    static constexpr int kShopZOrder = 1000;
    static constexpr const char* kLayout = "round_over.csb";
    enum Tag { kTenSeconds = 1, kTwentySeconds = 2, kNoThanks = 3, kCoinsText = 4 };

    // What bought time does on the play screen: the clock's gain at once, then the round goes
    // on once the popup is gone; and how the play screen hands over to the result screen when
    // the offer is declined.
    struct Screen {
        std::function<void(int seconds)> showTimeAdded;
        std::function<void()> goOn;
        std::function<void()> showResult;
    };

    static TimeOfferPopup* create(Screen screen) {
        return fw::create<TimeOfferPopup>(std::move(screen));
    }
    bool init(Screen screen);

private:
    void bindButton(int tag, int seconds, int price);
    void buyTime(int seconds, int price);
    void showCoins();

    Screen _screen;
    fw::ui::LayoutRoot* _panel = nullptr;
};
