// Turns SDL's mouse, touch and key events into the game's input.
#include "DesktopInput.h"

#include <SDL.h>

#include "framework/base/InputQueue.h"
#include "framework/base/View.h"

namespace tidewick {
namespace {

constexpr int kMouseTouchId = 0;
// Finger ids start above the mouse's so the two never mix.
constexpr int kFingerTouchBase = 1;

}  // namespace

bool DesktopInput::handle(const SDL_Event& event, const fw::View& view, fw::InputQueue& queue) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return handleMouse(event, view, queue);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return handleFinger(event, view, queue);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return handleKey(event, queue);
        default:
            return false;
    }
}

bool DesktopInput::handleMouse(const SDL_Event& event, const fw::View& view,
                               fw::InputQueue& queue) {
    // Touch screens also send mouse events made from the fingers; the fingers count once.
    if (event.type == SDL_MOUSEMOTION) {
        if (!_mouseDown || event.motion.which == SDL_TOUCH_MOUSEID) return false;
        queue.pushTouch(kMouseTouchId, fw::EventTouch::Phase::Moved,
                        view.convertToDesign({static_cast<float>(event.motion.x),
                                              static_cast<float>(event.motion.y)}));
        return true;
    }
    if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) {
        return false;
    }
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (down == _mouseDown) return false;
    _mouseDown = down;
    queue.pushTouch(kMouseTouchId,
                    down ? fw::EventTouch::Phase::Began : fw::EventTouch::Phase::Ended,
                    view.convertToDesign(
                        {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
    return true;
}

bool DesktopInput::handleFinger(const SDL_Event& event, const fw::View& view,
                                fw::InputQueue& queue) {
    static constexpr struct {
        Uint32 type;
        fw::EventTouch::Phase phase;
    } kPhases[] = {{SDL_FINGERDOWN, fw::EventTouch::Phase::Began},
                   {SDL_FINGERMOTION, fw::EventTouch::Phase::Moved},
                   {SDL_FINGERUP, fw::EventTouch::Phase::Ended}};
    const fw::Size& frame = view.getFrameSize();
    const fw::Vec2 pixel(event.tfinger.x * frame.width, event.tfinger.y * frame.height);
    for (const auto& entry : kPhases) {
        if (entry.type != event.type) continue;
        queue.pushTouch(kFingerTouchBase + static_cast<int>(event.tfinger.fingerId & 0xffff),
                        entry.phase, view.convertToDesign(pixel));
        return true;
    }
    return false;
}

bool DesktopInput::handleKey(const SDL_Event& event, fw::InputQueue& queue) {
    static constexpr SDL_Keycode kBackKeys[] = {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK};
    if (event.key.repeat != 0) return false;
    for (SDL_Keycode key : kBackKeys) {
        if (event.key.keysym.sym != key) continue;
        queue.pushKey(fw::KeyCode::Back, event.type == SDL_KEYDOWN);
        return true;
    }
    return false;
}

}  // namespace tidewick
