// The root node of a layout built from a layout file. It remembers every node the file made, by
// its place in the file, so that the layout's timeline can find the nodes it moves even after
// the game has added, moved or removed nodes of its own.
#pragma once

#include <string>
#include <vector>

#include "framework/base/RefPtr.h"
#include "framework/scene/Node.h"

namespace fw::ui {

class LayoutRoot : public Node {
public:
    static LayoutRoot* create() { return fw::create<LayoutRoot>(); }

    // The node made from the index-th node description of the file (the root itself is 0);
    // nullptr when there is none. The root is not held in the list, which would keep it alive.
    Node* getIndexedNode(int index);
    void setIndexedNodes(std::vector<RefPtr<Node>> nodes) { _indexedNodes = std::move(nodes); }
    // The name the game asked for ("gamePlay.csb").
    const std::string& getLayoutName() const { return _layoutName; }
    void setLayoutName(const std::string& name) { _layoutName = name; }

private:
    std::vector<RefPtr<Node>> _indexedNodes;
    std::string _layoutName;
};

}  // namespace fw::ui
