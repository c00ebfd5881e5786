// Small helpers the layout-built popups share: a layout node by tag as the kind it is used as,
// and loading the sprite sheet a popup draws from.
#pragma once

#include <string>

#include "framework/scene/Node.h"

class PopupNodes {
public:
    PopupNodes() = delete;

    // The child of `parent` with `tag` as a T; nullptr when either is missing or of another kind.
    template <class T = fw::Node>
    static T* childAs(fw::Node* parent, int tag) {
        return parent ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
    }

    // Loads a sprite sheet into the frame cache unless it is there already.
    static void loadSheet(const std::string& plist);
};
