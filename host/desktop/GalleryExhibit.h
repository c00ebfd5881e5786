// One exhibit of the gallery: a caption and a builder that makes its nodes inside a cell of the
// given size (origin at the cell's lower left). The framework's node kinds are listed by
// nodeExhibits(); another list (widgets) is added as a function like it and appended in
// GalleryScene::create, so that its exhibits take the cells after the node kinds.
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

}  // namespace tidewick
