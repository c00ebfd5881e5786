// The map's settings panel: switches for sound effects and music (each saved as soon as it is
// flipped), a support button that has the host compose a feedback mail, an exit button that
// opens the exit prompt, an options button that opens the options panel, a statistics button
// that opens the player's statistics, and a close button. Each button is named after its picture
// ("close", "options", "stats", ...), so scripts can press it.
#pragma once

#include <string>

#include "framework/scene/Sprite.h"

namespace fw {
class MenuItem;
}

class SettingsPopup : public fw::Sprite {
public:
    static constexpr float kOpeningScale = 0.3f;
    static constexpr float kClosedScale = 0.1f;
    static constexpr int kEffectsSwitchTag = 1;
    static constexpr int kMusicSwitchTag = 2;
    static constexpr int kCloseTag = 3;
    static constexpr int kSupportTag = 4;
    static constexpr int kExitTag = 5;
    static constexpr int kOptionsTag = 6;
    static constexpr int kStatsTag = 7;
    // The switches' pictures carry the tag of their touch area plus this.
    static constexpr int kSwitchPictureOffset = 10;
    static constexpr int kMenuTag = 100;

    // Builds the panel over the running scene and lets it grow in.
    static SettingsPopup* open();
    bool init() override;

    bool isClosing() const { return _closing; }

private:
    void addSwitch(int tag, fw::Vec2 position, bool* setting, bool restartsMusic);
    void addButton(int tag, fw::Vec2 position, const std::string& frame,
                   void (SettingsPopup::*action)());
    void flip(int tag, bool* setting, bool restartsMusic);
    void showSwitch(int tag, bool on);
    void close();
    void askForSupport();
    void openExitPrompt();
    void openOptions();
    void openStats();

    fw::Node* _menu = nullptr;
    bool _closing = false;
};
