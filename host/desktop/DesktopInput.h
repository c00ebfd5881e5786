// Turns SDL's mouse, touch and key events into the game's input: the left mouse button and
// fingers become touches in design coordinates, Escape, Backspace and the Android back key
// become the back key (code 6).
#pragma once

union SDL_Event;

namespace fw {
class InputQueue;
class View;
}  // namespace fw

namespace tidewick {

class DesktopInput {
public:
    // Queues what the event means; false when it means nothing to the game.
    bool handle(const SDL_Event& event, const fw::View& view, fw::InputQueue& queue);

private:
    bool handleMouse(const SDL_Event& event, const fw::View& view, fw::InputQueue& queue);
    bool handleFinger(const SDL_Event& event, const fw::View& view, fw::InputQueue& queue);
    bool handleKey(const SDL_Event& event, fw::InputQueue& queue);

    bool _mouseDown = false;
};

}  // namespace tidewick
