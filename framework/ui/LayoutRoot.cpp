// The root node of a layout built from a layout file.
#include "framework/ui/LayoutRoot.h"

namespace fw::ui {

Node* LayoutRoot::getIndexedNode(int index) {
    if (index == 0) return this;
    if (index < 0 || index >= static_cast<int>(_indexedNodes.size())) return nullptr;
    return _indexedNodes[index].get();
}

}  // namespace fw::ui
