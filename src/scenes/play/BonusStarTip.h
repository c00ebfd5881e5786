// The tip shown once, in the round in which a chapter's first bonus star is collected: what the
// stars are for. The round waits while it is open: the tip holds the clock.
#pragma once

#include "engine/ClockHold.h"
#include "scenes/play/TouchCover.h"

namespace fw {
class Node;
class Sprite;
}  // namespace fw

class BonusStarTip : public TouchCover {
public:
    static constexpr const char* kSheet = "prompt_layer.plist";
    static constexpr const char* kTexture = "prompt_layer.png";

    static BonusStarTip* create() { return fw::create<BonusStarTip>(); }
    bool init() override;
    fw::Node* closeButton() const { return _close; }

private:
    void close();

    ClockHold _hold;
    fw::Sprite* _tip = nullptr;
    fw::Node* _close = nullptr;
};
