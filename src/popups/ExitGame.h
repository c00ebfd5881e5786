// The exit prompt: asks whether to leave the game. "Yes" has the host end the process; "no"
// and the close button pop the prompt away; the banner opens a store page. Only one prompt is
// open at a time, so a second Back key press while it is open does nothing.
#pragma once

#include "widgets/ModalOverlay.h"

namespace fw {
class Sprite;
}

class ExitGame : public ModalOverlay {
public:
    static constexpr int kBannerTag = 1;
    static constexpr int kNoTag = 2;
    static constexpr int kYesTag = 3;
    static constexpr int kCloseTag = 4;

    // True while an exit prompt is open.
    static bool isExistent;

    // Opens the prompt over the running scene, unless one is open already (then nullptr).
    static ExitGame* create();
    bool init() override;
    ~ExitGame() override;

    fw::Sprite* getPanel() const { return _panel; }

private:
    void addButtons();
    void close();

    fw::Sprite* _panel = nullptr;
};
