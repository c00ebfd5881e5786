// The common ground of the game's popups: a layer that claims and swallows every touch, lays a
// dark backdrop over the screen, grows its panel in and shrinks it out when it closes.
#pragma once

#include <functional>
#include <string>

#include "framework/scene/Layer.h"

namespace fw {
class EventListenerTouchOneByOne;
}

class PopupLayer : public fw::Layer {
public:
    static constexpr int kBackdropAlpha = 175;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kGrowFromScale = 0.1f;
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr const char* kClickSound = "click.mp3";
    static constexpr const char* kCloseSound = "close_menu.mp3";

    bool init() override;

    // True once the popup has started to close; its controls then do nothing more.
    bool isClosing() const { return _closing; }

protected:
    // Called for every touch that reaches the popup's own listener (after its widgets).
    virtual void onBackdropTouched() {}

    // Grows `panel` from a tenth of its size to full size with a back-out ease.
    static void growIn(fw::Node* panel);
    // Starts closing once: shrinks `panel` to nothing with a back-in ease, then runs `done`.
    // False when the popup is already closing.
    bool shrinkOut(fw::Node* panel, std::function<void()> done);
    static void playSound(const std::string& file);
    // Takes the popup off the screen; it stays alive until the end of the frame, so that the
    // action or listener that closed it can finish.
    void removeWhenDone();
    // The child of `parent` with `tag` as a T; nullptr when either is missing or of another kind.
    template <class T = fw::Node>
    static T* childAs(fw::Node* parent, int tag) {
        return parent ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
    }
    // The design point at the middle of the window.
    static fw::Vec2 windowCentre();

private:
    bool _closing = false;
};
