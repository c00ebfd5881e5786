// What the map's popups and the exit and earn prompts share beyond their layer: the sheet of
// their common frames, freeing the pictures a closed popup showed, and making a panel that is
// not a popup layer swallow every touch.
#pragma once

#include <initializer_list>

namespace fw {
class Node;
}

class PopupKit {
public:
    // The frames they share: "close.png", the settings panel, its switches and its buttons.
    static constexpr const char* kFramesSheet = "map_popups.plist";

    PopupKit() = delete;

    // Adds the shared frames to the sprite-frame cache (once; later calls find them there).
    static void loadSharedFrames();
    // Drops the pictures a closed popup showed from the texture cache.
    static void releaseTextures(std::initializer_list<const char*> pictures);
    // Makes `node` claim and swallow every touch that begins while it is on stage.
    static void swallowAllTouches(fw::Node* node);
};
