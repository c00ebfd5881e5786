// The one way the game plays a sound effect: every screen calls it with the effect's file, and
// the player's effects switch decides whether it sounds.
#pragma once

class GameSound {
public:
    static constexpr const char* kClick = "click.mp3";
    static constexpr const char* kClose = "close_menu.mp3";

    // Plays `file` once; answers the effect's id, or 0 when effects are off.
    static unsigned int play(const char* file);
    static void click() { play(kClick); }
};
