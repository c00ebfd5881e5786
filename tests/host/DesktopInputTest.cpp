// The desktop window's input: mouse and fingers become touches in design coordinates, the back
// keys become the back key, the focus keys and a gamepad's buttons their key codes; and the
// window's size for a screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "desktop/DesktopInput.h"
#include "desktop/DesktopWindow.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerKeyboard.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/base/View.h"
#include "framework/scene/Scene.h"
#include "support/FrameworkTest.h"

namespace fwtest {
namespace {

using Phase = fw::EventTouch::Phase;

// Position and phase are copied out while the listener runs, so the checks do not depend on the
// touch object afterwards.
struct Heard {
    Phase phase;
    fw::Vec2 location;
};

// Events go from send through DesktopInput into the Director's input queue, and the listeners hear
// them only when a frame is stepped. The tests therefore check the return value at once, and what
// was heard after stepFrames.
class DesktopInputTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // A window at half the design size.
        view = fw::View::create("test", fw::Size(667, 375));
        // With ExactFit each axis scales by itself; here both double, 1334 / 667 and 750 / 375.
        view->setDesignResolutionSize(1334, 750, fw::ResolutionPolicy::ExactFit);
        fw::Director::getInstance()->setView(view);
        auto* touches = fw::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](fw::Touch* t, fw::Event*) {
            heard.push_back({Phase::Began, t->getLocation()});
            // Claiming the touch is what makes the moved and ended callbacks follow for it.
            return true;
        };
        touches->onTouchMoved = [this](fw::Touch* t, fw::Event*) {
            heard.push_back({Phase::Moved, t->getLocation()});
        };
        touches->onTouchEnded = [this](fw::Touch* t, fw::Event*) {
            heard.push_back({Phase::Ended, t->getLocation()});
        };
        auto* keys = fw::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](fw::KeyCode code, fw::Event*) { pressed.push_back(code); };
        keys->onKeyReleased = [this](fw::KeyCode code, fw::Event*) { released.push_back(code); };
        auto* dispatcher = fw::Director::getInstance()->getEventDispatcher();
        // Fixed priority ties the listeners to no node, so they need nothing from the empty scene
        // that is run below.
        dispatcher->addEventListenerWithFixedPriority(touches, 1);
        dispatcher->addEventListenerWithFixedPriority(keys, 1);
        runScene(fw::Scene::create());
    }

    // True means that the input made use of the event; the result is only queued, and nothing
    // reaches a listener yet.
    bool send(const SDL_Event& event) {
        return input.handle(event, *view, *fw::Director::getInstance()->getInputQueue());
    }
    bool mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        // SDL keeps motion and button data in different members of one union, so the event type
        // decides which is filled in. The button argument is ignored for a motion.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.which = which;
        } else {
            event.button.x = x;
            event.button.y = y;
            event.button.button = button;
            event.button.which = which;
        }
        return send(event);
    }
    bool key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        // SDL sets this to nonzero on the key-down events it generates while a key is held.
        event.key.repeat = repeat;
        return send(event);
    }

    // Remembers between events whether the left button is down, so the order of the calls in a
    // test matters. Each test gets a new one with its fixture.
    tidewick::DesktopInput input;
    fw::View* view = nullptr;
    std::vector<Heard> heard;
    std::vector<fw::KeyCode> pressed, released;
};

TEST_F(DesktopInputTest, TheLeftMouseButtonDrawsATouchInDesignCoordinates) {
    EXPECT_FALSE(mouse(SDL_MOUSEMOTION, 10, 10)) << "moving with the button up is nothing";
    EXPECT_TRUE(mouse(SDL_MOUSEBUTTONDOWN, 100, 75));
    EXPECT_TRUE(mouse(SDL_MOUSEMOTION, 110, 80));
    // The right button is ignored even in the middle of a drag, and does not end the touch that
    // the left one began.
    EXPECT_FALSE(mouse(SDL_MOUSEBUTTONDOWN, 110, 80, SDL_BUTTON_RIGHT));
    // SDL marks mouse events it derives from a touch screen with this id. Taking them as well
    // would give one finger two touches.
    EXPECT_FALSE(mouse(SDL_MOUSEMOTION, 120, 80, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID))
        << "mouse events made from fingers count once, as fingers";
    EXPECT_TRUE(mouse(SDL_MOUSEBUTTONUP, 110, 80));
    stepFrames(1);
    // Began, moved and ended; the ignored events above must not have added a fourth.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].phase, Phase::Began);
    // Window y runs down and design y runs up: x is 100 * 2 = 200, and y is 750 - 75 * 2 = 600.
    EXPECT_TRUE(heard[0].location.fuzzyEquals({200, 600}, 0.01f));
    EXPECT_EQ(heard[1].phase, Phase::Moved);
    EXPECT_TRUE(heard[1].location.fuzzyEquals({220, 590}, 0.01f));
    EXPECT_EQ(heard[2].phase, Phase::Ended);
}

TEST_F(DesktopInputTest, FingersAreTouchesAtTheirShareOfTheWindow) {
    SDL_Event event{};
    event.type = SDL_FINGERDOWN;
    // SDL gives finger positions as shares of the window, not pixels: 0.5 * 1334 = 667 across, and
    // 750 - 0.25 * 750 = 562.5 up.
    event.tfinger.x = 0.5f;
    event.tfinger.y = 0.25f;
    EXPECT_TRUE(send(event));
    // The same event is reused, so the finger's id matches the one that went down and its touch
    // can be ended.
    event.type = SDL_FINGERUP;
    EXPECT_TRUE(send(event));
    stepFrames(1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[0].location.fuzzyEquals({667, 562.5f}, 0.01f));
}

TEST_F(DesktopInputTest, EscapeAndBackspaceAreTheBackKey) {
    EXPECT_TRUE(key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(key(SDL_KEYUP, SDLK_ESCAPE));
    EXPECT_TRUE(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    EXPECT_FALSE(key(SDL_KEYDOWN, SDLK_BACKSPACE, 1)) << "a held key's repeats are not new presses";
    EXPECT_FALSE(key(SDL_KEYDOWN, SDLK_a));
    stepFrames(1);
    // Three key-downs were sent for the two back keys, but the repeat adds nothing, so two presses
    // arrive.
    EXPECT_EQ(pressed, (std::vector<fw::KeyCode>{fw::KeyCode::Back, fw::KeyCode::Back}));
    // Only Escape was let go; Backspace never got a key-up.
    EXPECT_EQ(released, std::vector<fw::KeyCode>{fw::KeyCode::Back});
    // Pins the number behind Back, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(fw::KeyCode::Back), 6);
}

TEST_F(DesktopInputTest, TheFocusKeysAndAGamepadsButtonsBecomeTheirKeyCodes) {
    const std::pair<SDL_Keycode, fw::KeyCode> keys[] = {
        {SDLK_LEFT, fw::KeyCode::Left},
        {SDLK_RIGHT, fw::KeyCode::Right},
        {SDLK_UP, fw::KeyCode::Up},
        {SDLK_DOWN, fw::KeyCode::Down},
        {SDLK_TAB, fw::KeyCode::Tab},
        {SDLK_RETURN, fw::KeyCode::Enter},
        {SDLK_KP_ENTER, fw::KeyCode::Enter},
        {SDLK_SPACE, fw::KeyCode::Space},
        {SDLK_n, fw::KeyCode::N},
        {SDLK_b, fw::KeyCode::B},
        {SDLK_PAGEUP, fw::KeyCode::PageUp},
        {SDLK_PAGEDOWN, fw::KeyCode::PageDown},
    };
    const std::pair<Uint8, fw::KeyCode> buttons[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, fw::KeyCode::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, fw::KeyCode::Down},
        {SDL_CONTROLLER_BUTTON_A, fw::KeyCode::Enter},
        {SDL_CONTROLLER_BUTTON_B, fw::KeyCode::Back},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, fw::KeyCode::PageDown},
    };
    // Filled in the order in which the events are sent, since all of them are delivered in one
    // frame and compared as a single list. Enter stands in it for both Return and the keypad's
    // Enter.
    std::vector<fw::KeyCode> expected;
    for (const auto& [sym, code] : keys) {
        // The keys are pressed and never let go, which leaves the releases counted at the end to
        // the gamepad alone.
        EXPECT_TRUE(key(SDL_KEYDOWN, sym));
        expected.push_back(code);
    }
    for (const auto& [button, code] : buttons) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERBUTTONDOWN;
        event.cbutton.button = button;
        EXPECT_TRUE(send(event));
        event.type = SDL_CONTROLLERBUTTONUP;
        EXPECT_TRUE(send(event));
        expected.push_back(code);
    }
    SDL_Event guide{};
    guide.type = SDL_CONTROLLERBUTTONDOWN;
    guide.cbutton.button = SDL_CONTROLLER_BUTTON_GUIDE;
    EXPECT_FALSE(send(guide)) << "a button that means nothing to the game";
    // Repeats count for the arrows, unlike for Enter below and for Backspace.
    EXPECT_TRUE(key(SDL_KEYDOWN, SDLK_DOWN, 1)) << "a held arrow goes on moving the focus";
    expected.push_back(fw::KeyCode::Down);
    EXPECT_FALSE(key(SDL_KEYDOWN, SDLK_RETURN, 1)) << "a held Enter presses once";
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // For an added device SDL gives an index, not an instance id, and no gamepad sits at index 99,
    // so opening it fails.
    added.cdevice.which = 99;
    EXPECT_FALSE(send(added)) << "a gamepad that cannot be opened is passed over";
    stepFrames(1);
    // Twelve keys, five buttons and one repeated arrow make 18 presses.
    EXPECT_EQ(pressed, expected);
    EXPECT_EQ(released.size(), std::size(buttons));
}

// A gamepad through SDL's game controller API, as one plugged in: SDL's virtual gamepad.
TEST_F(DesktopInputTest, AGamepadPluggedInIsOpenedAndItsButtonsArrive) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
    // Empties SDL's event queue into the input and counts only the events it made use of, so
    // whatever else SDL reports about the device does not disturb the numbers.
    auto pending = [this] {
        int handled = 0;
        SDL_PumpEvents();
        for (SDL_Event event; SDL_PollEvent(&event) != 0;)
            handled += send(event) ? 1 : 0;
        return handled;
    };
    // Attaching queues the event that announces the gamepad; the input opens it when the queue is
    // next drained.
    const int device = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    EXPECT_EQ(pending(), 1) << "the gamepad is opened";
    // The one the input opened, looked up by its instance.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(pad, nullptr);
    for (Uint8 button : {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_A}) {
        SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
        // Setting a virtual button only notes its state; the update turns the change into an
        // event. Without an update between press and release, the press would be overwritten
        // unseen.
        SDL_JoystickUpdate();
        SDL_JoystickSetVirtualButton(pad, button, SDL_RELEASED);
        SDL_JoystickUpdate();
    }
    // Two buttons, each pressed and released.
    EXPECT_EQ(pending(), 4);
    stepFrames(1);
    EXPECT_EQ(pressed, (std::vector<fw::KeyCode>{fw::KeyCode::Right, fw::KeyCode::Enter}));
    SDL_JoystickDetachVirtual(device);
    EXPECT_EQ(pending(), 1) << "and closed when it goes";
    // Balances the SDL_InitSubSystem at the start, as SDL counts the calls.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST(DesktopWindowSize, TheDesignSizeIsScaledDownNeverUpToFitTheScreen) {
    EXPECT_EQ(tidewick::DesktopWindow::fittedSize({1920, 1080}), fw::Size(1334, 750));
    // The window may take nine tenths of the screen, here 1152 by 648. The width is the tighter
    // side: 1152 / 1334 is about 0.8636, and 750 times that is 647.7, rounded to 648.
    EXPECT_EQ(tidewick::DesktopWindow::fittedSize({1280, 720}), fw::Size(1152, 648));
    // On a tall screen the width decides alone: 900 / 1334 * 750 is about 506.
    EXPECT_EQ(tidewick::DesktopWindow::fittedSize({1000, 2000}), fw::Size(900, 506));
}

}  // namespace
}  // namespace fwtest
