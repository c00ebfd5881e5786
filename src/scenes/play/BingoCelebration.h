// The celebration of a bingo over its card: the card is shaded, a banner with turning light
// grows in over it, the round waits two seconds (costing no round time), then goes on, and ends
// when every card is complete.
#pragma once

#include <functional>
#include <string>

#include "engine/ClockHold.h"
#include "scenes/play/TouchCover.h"

class BingoCelebration : public TouchCover {
public:
    static constexpr int kZOrder = 150;
    static constexpr float kGrowSeconds = 1.0f;
    static constexpr float kHoldSeconds = 1.0f;

    // `bingos` is the card's bingo count, 1 to 4, which picks the pictures; `finished` runs
    // once the celebration is gone and the clock's hold given back.
    static BingoCelebration* create(int card, int bingos, std::function<void()> finished) {
        return fw::create<BingoCelebration>(card, bingos, std::move(finished));
    }
    bool init(int card, int bingos, std::function<void()> finished);

private:
    void finish();

    ClockHold _hold;
    std::function<void()> _finished;
    std::string _light;
    std::string _banner;
};
