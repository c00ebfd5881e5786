// The nodes a screen needs from its layout, checked once when the screen is built: a layout that
// was not built, or lacks a node, or holds it as another kind, is logged naming the layout and
// the node, and the screen is not made (so no later lookup meets a missing node).
#pragma once

#include <initializer_list>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/scene/Node.h"

namespace fw::ui {

// A path of tags from the layout's root ({413, 501}: tag 501 inside tag 413) and the kind the
// screen uses the node as.
struct RequiredNode {
    std::vector<int> path;
    const std::type_info* kind;
    bool (*fits)(const Node*);
};

template <class Kind = Node>
RequiredNode required(std::initializer_list<int> path) {
    return {path, &typeid(Kind),
            [](const Node* node) { return dynamic_cast<const Kind*>(node) != nullptr; }};
}

class RequiredNodes {
public:
    // True when `layout` holds every node; otherwise one warning for the first one missing.
    static bool check(const Node* layout, const std::string& layoutName,
                      const std::vector<RequiredNode>& nodes);
};

}  // namespace fw::ui
