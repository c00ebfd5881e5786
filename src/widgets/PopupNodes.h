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

    // Loads a sheet several popups share into the frame cache for good, once.
    static void loadSheet(const std::string& plist);
};
