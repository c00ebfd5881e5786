// Turns SDL's mouse, touch, key and gamepad events into the game's input: the left mouse button
// and fingers become touches in design coordinates; Escape, Backspace, the Android back key and
// a gamepad's B button become the back key (code 6); the arrows, Tab, Enter, Space, N, B, Page
// Up and Page Down, and a gamepad's d-pad and buttons, become the keys the focus ring hears.
#pragma once

#include <cstdint>
#include <unordered_map>

union SDL_Event;
struct _SDL_GameController;

namespace fw {
class InputQueue;
class View;
}  // namespace fw

namespace tidewick {

class DesktopInput {
public:
    DesktopInput() = default;
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    // Closes the open gamepads (before SDL's gamepad subsystem quits).
    void closeGamepads();
    // Queues what the event means (or opens and closes a gamepad); false when it means nothing
    // to the game.
    bool handle(const SDL_Event& event, const fw::View& view, fw::InputQueue& queue);

private:
    bool handleMouse(const SDL_Event& event, const fw::View& view, fw::InputQueue& queue);
    bool handleFinger(const SDL_Event& event, const fw::View& view, fw::InputQueue& queue);
    bool handleKey(const SDL_Event& event, fw::InputQueue& queue);
    bool handleButton(const SDL_Event& event, fw::InputQueue& queue);
    bool handleDevice(const SDL_Event& event);

    bool _mouseDown = false;
    // The open gamepads by joystick instance id.
    std::unordered_map<int32_t, _SDL_GameController*> _controllers;
};

}  // namespace tidewick
