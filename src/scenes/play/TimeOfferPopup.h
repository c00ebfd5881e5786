// The one offer per round of more time when the clock runs out: +10 s for 1000 coins, +20 s for
// 2000 coins (the shop opens when the coins are short), or the result screen.
#pragma once

#include "scenes/play/TouchCover.h"

class PlayGameScene;
namespace fw::ui {
class LayoutRoot;
}

class TimeOfferPopup : public TouchCover {
public:
    // The shop opens over the whole running scene.
    static constexpr int kShopZOrder = 1000;
    static constexpr const char* kLayout = "round_over.csb";
    enum Tag { kTenSeconds = 1, kTwentySeconds = 2, kNoThanks = 3, kCoinsText = 4 };

    static TimeOfferPopup* create(PlayGameScene* scene) {
        return fw::create<TimeOfferPopup>(scene);
    }
    bool init(PlayGameScene* scene);

private:
    void bindButton(int tag, int seconds, int price);
    void buyTime(int seconds, int price);
    void showCoins();

    PlayGameScene* _scene = nullptr;  // the popup lies on it
    fw::ui::LayoutRoot* _panel = nullptr;
};
