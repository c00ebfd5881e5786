// The gallery: one screen in the seaside palette showing every kind of node the framework
// draws, each in a captioned cell of a grid, under a title. `tidewick --gallery` shows it in the
// window; with --headless --shot FILE it is drawn once offscreen and written as PNG.
#pragma once

#include <string>

#include "framework/base/Geometry.h"

namespace fw {
class Scene;
}

namespace tidewick {

class GalleryScene {
public:
    // Room for 24 exhibits: the node kinds fill the first two rows, widgets follow.
    static constexpr int kColumns = 6;
    static constexpr int kRows = 4;
    static constexpr float kCellWidth = 215;
    static constexpr float kCellHeight = 160;
    static constexpr float kLeft = 22;
    static constexpr float kBottom = 20;
    // Inside a cell: the panel's margin and the caption's strip under the content.
    static constexpr float kMargin = 5;
    static constexpr float kCaptionHeight = 26;

    // Loads the gallery's pictures from `artFolder` (see GalleryArt) and builds the scene.
    static fw::Scene* create(const std::string& artFolder);
    // The lower left corner of cell (column, row); row 0 is the top row.
    static fw::Vec2 cellOrigin(int column, int row);
};

}  // namespace tidewick
