// The popup shown when a chapter's bonus timer runs out during a round: let the timer end, or
// pay chips (a thousandth of the pot) to extend it by an hour. The round clock keeps running.
#pragma once

#include "scenes/play/TouchCover.h"

class PlayGameScene;
namespace fw::ui {
class LayoutRoot;
}

class BonusOverPopup : public TouchCover {
public:
    // The shop opens over the whole running scene.
    static constexpr int kShopZOrder = 1000;
    static constexpr const char* kLayout = "bonusTime_over.csb";
    enum Tag { kLetEnd = 1, kExtend = 2, kChipsText = 3, kPriceText = 4 };
    static constexpr int kExtensionSeconds = 3600;

    // Opens the popup over `scene`; nothing (and the engine running again) without its layout.
    static void open(PlayGameScene* scene);
    static BonusOverPopup* create(PlayGameScene* scene) {
        return fw::create<BonusOverPopup>(scene);
    }
    bool init(PlayGameScene* scene);

private:
    void letTimerEnd();
    void extendTimer();
    void close();
    void showChips();

    PlayGameScene* _scene = nullptr;  // the popup lies on it
    fw::ui::LayoutRoot* _panel = nullptr;
    int _price = 0;
};
