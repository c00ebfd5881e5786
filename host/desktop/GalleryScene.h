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
    static constexpr int kColumns = 5;
    static constexpr int kRows = 3;
    static constexpr float kCellWidth = 250;
    static constexpr float kCellHeight = 200;
    static constexpr float kLeft = 42;
    static constexpr float kBottom = 20;

    // Loads the gallery's pictures from `artFolder` (see GalleryArt) and builds the scene.
    static fw::Scene* create(const std::string& artFolder);
    // The lower left corner of cell (column, row); row 0 is the top row.
    static fw::Vec2 cellOrigin(int column, int row);
};

}  // namespace tidewick
