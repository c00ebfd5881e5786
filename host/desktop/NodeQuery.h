// Finds nodes the way a player's finger does: by a path of tags (or names), each step searching
// the whole subtree of the previous step's matches, and picking the visible match drawn on top.
#pragma once

#include <string>
#include <vector>

#include "framework/base/Geometry.h"

namespace fw {
class Node;
}

namespace tidewick::host {

class NodeQuery {
public:
    // "12/7/3" or "12/bingoButton": steps separated by '/', each a tag or else a name.
    static std::vector<std::string> splitPath(const std::string& path);
    // Every node matching the whole path under `root`, in draw order.
    static std::vector<fw::Node*> findAll(fw::Node* root, const std::string& path);
    // The visible match drawn last (on top), or nullptr.
    static fw::Node* findTopmostVisible(fw::Node* root, const std::string& path);
    // The centre of the node's box in design space, where a finger presses it.
    static fw::Vec2 centreOf(const fw::Node& node);
};

}  // namespace tidewick::host
