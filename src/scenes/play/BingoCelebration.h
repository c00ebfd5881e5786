// The celebration of a bingo over its card: the card is shaded, a banner with turning light
// grows in over it, the round waits two seconds (costing no round time), then goes on, and ends
// when every card is complete.
#pragma once

#include "scenes/play/TouchCover.h"

class PlayGameScene;

class BingoCelebration : public TouchCover {
public:
    static constexpr int kZOrder = 150;
    static constexpr float kGrowSeconds = 1.0f;
    static constexpr float kHoldSeconds = 1.0f;

    // `bingos` is the card's bingo count, 1 to 4, which picks the pictures.
    static BingoCelebration* create(PlayGameScene* scene, int card, int bingos) {
        return fw::create<BingoCelebration>(scene, card, bingos);
    }
    bool init(PlayGameScene* scene, int card, int bingos);

private:
    void finish();

    PlayGameScene* _scene = nullptr;  // the celebration lies on it
    std::string _light;
    std::string _banner;
};
