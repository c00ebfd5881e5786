// One exhibit of the gallery: a caption and a builder that makes its nodes inside a cell of the
// given size (origin at the cell's lower left). The framework's node kinds are listed by
// nodeExhibits(); other lists (widgets) are appended by the gallery in order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/base/Geometry.h"

namespace fw {
class Node;
}

namespace tidewick {

struct GalleryExhibit {
    std::string caption;
    std::function<fw::Node*(const fw::Size& cell)> build;
};

std::vector<GalleryExhibit> nodeExhibits();
// The UI widgets, drawn from the generated assets ("res/" under the resource root).
std::vector<GalleryExhibit> widgetExhibits();

}  // namespace tidewick
