// Turns SDL's mouse, touch and key events into the game's input.
#include "DesktopInput.h"

#include <SDL.h>

#include "framework/base/InputQueue.h"
#include "framework/base/View.h"

namespace tidewick {
namespace {

// Each event goes by its type to one handler, which queues at most one touch or key and answers
// whether the event meant anything. Pointer positions pass through the view into design
// coordinates; keys and gamepad buttons are looked up in the two tables below. Two things last
// between events: whether the left button is down, which pairs presses with releases, and the open
// gamepads, which must stay open for their buttons to be reported.
constexpr int kMouseTouchId = 0;
// Finger ids start above the mouse's so the two never mix.
constexpr int kFingerTouchBase = 1;

// Held down, the keys that move the focus go on moving it; the others press once.
struct KeyMeaning {
    // A keycode follows the player's keyboard layout, so N and B are the keys that type those
    // letters, wherever they sit.
    SDL_Keycode sym;
    fw::KeyCode key;
    bool repeats = false;
};
constexpr KeyMeaning kKeys[] = {
    {SDLK_ESCAPE, fw::KeyCode::Back},
    {SDLK_BACKSPACE, fw::KeyCode::Back},
    {SDLK_AC_BACK, fw::KeyCode::Back},
    {SDLK_LEFT, fw::KeyCode::Left, true},
    {SDLK_RIGHT, fw::KeyCode::Right, true},
    {SDLK_UP, fw::KeyCode::Up, true},
    {SDLK_DOWN, fw::KeyCode::Down, true},
    {SDLK_TAB, fw::KeyCode::Tab, true},
    {SDLK_RETURN, fw::KeyCode::Enter},
    {SDLK_KP_ENTER, fw::KeyCode::Enter},
    {SDLK_SPACE, fw::KeyCode::Space},
    {SDLK_n, fw::KeyCode::N},
    {SDLK_b, fw::KeyCode::B},
    {SDLK_PAGEUP, fw::KeyCode::PageUp},
    {SDLK_PAGEDOWN, fw::KeyCode::PageDown},
};

// A gamepad's buttons as the keys they stand for: the d-pad moves, A presses, B goes back;
// X calls the next ball, Y claims, the shoulders turn the card pages.
struct ButtonMeaning {
    Uint8 button;
    fw::KeyCode key;
};
constexpr ButtonMeaning kButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, fw::KeyCode::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, fw::KeyCode::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, fw::KeyCode::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, fw::KeyCode::Down},
    {SDL_CONTROLLER_BUTTON_A, fw::KeyCode::Enter},
    {SDL_CONTROLLER_BUTTON_B, fw::KeyCode::Back},
    {SDL_CONTROLLER_BUTTON_X, fw::KeyCode::N},
    {SDL_CONTROLLER_BUTTON_Y, fw::KeyCode::B},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, fw::KeyCode::PageUp},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, fw::KeyCode::PageDown},
};

}  // namespace

// The type also says which member of the SDL_Event union is filled in, so a new event type must go
// to a handler that reads the matching member.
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
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return handleButton(event, queue);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            return handleDevice(event);
        default:
            return false;
    }
}

bool DesktopInput::handleMouse(const SDL_Event& event, const fw::View& view,
                               fw::InputQueue& queue) {
    // Touch screens also send mouse events made from the fingers; the fingers count once.
    if (event.type == SDL_MOUSEMOTION) {
        // Motion with the button up is mere hovering and is dropped, so a Moved is queued only
        // between a Began and its Ended.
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
    // Only a change of state is queued: a second press, or a release whose press was not taken, is
    // dropped. This keeps Began and Ended alternating for the mouse's id.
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
    // SDL gives finger positions as fractions of the window, unlike the mouse's pixels, so they
    // are scaled first: x = 0.5 on a frame 800 wide is pixel 400.
    const fw::Vec2 pixel(event.tfinger.x * frame.width, event.tfinger.y * frame.height);
    for (const auto& entry : kPhases) {
        if (entry.type != event.type) continue;
        // SDL's finger id has 64 bits; the low 16 plus the base give an int from 1 to 65536, clear
        // of the mouse's 0.
        queue.pushTouch(kFingerTouchBase + static_cast<int>(event.tfinger.fingerId & 0xffff),
                        entry.phase, view.convertToDesign(pixel));
        return true;
    }
    return false;
}

bool DesktopInput::handleKey(const SDL_Event& event, fw::InputQueue& queue) {
    for (const KeyMeaning& meaning : kKeys) {
        if (event.key.keysym.sym != meaning.sym) continue;
        // Holding a key makes SDL send further key-down events marked as repeats. For Enter or
        // Back these are dropped, so one long press does not act several times.
        if (event.key.repeat != 0 && !meaning.repeats) return false;
        queue.pushKey(meaning.key, event.type == SDL_KEYDOWN);
        return true;
    }
    return false;
}

// SDL does not repeat a held gamepad button, so unlike a held arrow key the d-pad moves once for
// each press.
bool DesktopInput::handleButton(const SDL_Event& event, fw::InputQueue& queue) {
    for (const ButtonMeaning& meaning : kButtons) {
        if (event.cbutton.button != meaning.button) continue;
        queue.pushKey(meaning.key, event.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    }
    return false;
}

// A gamepad plugged in (or there at the start) is opened so that its buttons arrive; one
// pulled out is closed.
bool DesktopInput::handleDevice(const SDL_Event& event) {
    // SDL fills `which` differently in the two events: here it is the instance id, the map's key,
    // but for an added device it is an index into the current device list.
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        const auto found = _controllers.find(event.cdevice.which);
        if (found == _controllers.end()) return false;
        SDL_GameControllerClose(found->second);
        _controllers.erase(found);
        return true;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
    if (controller == nullptr) return false;
    // The device index can shift as gamepads come and go, while the instance id stays with this
    // connection, so the id is what a later removal can be matched by.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL counts how often a gamepad is opened. If this one is already in the map, the close takes
    // back the extra open and the first one stays in force.
    if (!_controllers.emplace(id, controller).second) SDL_GameControllerClose(controller);
    return true;
}

DesktopInput::~DesktopInput() {
    closeGamepads();
}

// Emptying the map lets the destructor call this again after the host has done so: the second pass
// finds nothing to close.
void DesktopInput::closeGamepads() {
    for (const auto& [id, controller] : _controllers)
        SDL_GameControllerClose(controller);
    _controllers.clear();
}

}  // namespace tidewick
