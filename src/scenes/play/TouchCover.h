// A popup layer that claims and swallows every touch while it is on stage, with a black shade of
// alpha 175 over a given area: the start count-down, the bingo celebration and the play popups
// lie under one, and like every popup its controls stop once it starts closing.
#pragma once

#include "framework/base/Geometry.h"
#include "widgets/ModalOverlay.h"

namespace fw::ui {
class LayoutRoot;
}

class TouchCover : public ModalOverlay {
public:
    static constexpr uint8_t kShadeAlpha = 175;

    static TouchCover* create(const fw::Rect& shade) { return fw::create<TouchCover>(shade); }
    // The shade over the whole design area.
    static TouchCover* create();
    bool init(const fw::Rect& shade);
    // Builds the layout, centres it on the screen over the shade and adds it; nullptr (with the
    // loader's warning) when the layout is missing.
    fw::ui::LayoutRoot* addCentredLayout(const char* layout);
};
