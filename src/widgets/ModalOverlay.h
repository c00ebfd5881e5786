// The layer every popup is laid on: it claims and swallows every touch that begins anywhere, so
// nothing beneath can be pressed while it is open; it can dim the screen behind the popup. Once
// a popup starts closing, none of its controls does anything any more.
#pragma once

#include <initializer_list>

#include "framework/scene/Layer.h"

namespace fw {
class Node;
}

class ModalOverlay : public fw::Layer {
public:
    // The black of the dim backdrop, at this alpha.
    static constexpr int kDimAlpha = 175;
    // The dim backdrop's tag, below every picture of the popup.
    static constexpr int kDimTag = 9000;

    // The sprite sheet of the frames popups share: "close.png", the settings panel and its
    // switches and buttons.
    static constexpr const char* kFramesSheet = "map_popups.plist";

    // A layer that swallows every touch; `dimmed` lays a window-sized black backdrop on it.
    static ModalOverlay* create(bool dimmed);
    bool init(bool dimmed);

    // Makes `node` claim and swallow every touch that begins while it is on stage, and makes it
    // a focus scope: the keys reach only its controls while it is the topmost.
    static void swallowAllTouches(fw::Node* node);
    // Stops every control under `popup`: the touch and key listeners of its subtree go off, a
    // press already under way included; the popup itself keeps swallowing touches.
    static void stopControls(fw::Node* popup);

    // Starts the close: from here on no control of the popup does anything. False (and nothing
    // done) when the close had started already, so a close runs once.
    bool beginClosing();
    bool isClosing() const { return _closing; }
    // Adds the shared frames to the sprite-frame cache (once; later calls find them there).
    static void loadSharedFrames();
    // Drops the pictures a closed popup showed from the texture cache.
    static void releaseTextures(std::initializer_list<const char*> pictures);

private:
    bool _closing = false;
};
