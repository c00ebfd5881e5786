// Finds nodes by a path of tags or names, as a finger would.
#include "desktop/NodeQuery.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "framework/scene/Node.h"

namespace tidewick::host {
namespace {

// Turns a path such as "12/bingoButton" into the nodes it means and the point where to press them.
// findAll() collects the tree once in draw order, then narrows a set of matches step by step,
// starting from the root. A step that is an integer from end to end is compared with tags only,
// and anything else, "12a" for example, with names. The final list keeps draw order, which
// findTopmostVisible() relies on when it searches from the back.
bool matchesStep(const fw::Node& node, const std::string& step) {
    int tag = 0;
    const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), tag);
    const bool isTag = error == std::errc() && end == step.data() + step.size();
    return isTag ? node.getTag() == tag : node.getName() == step;
}

}  // namespace

std::vector<std::string> NodeQuery::splitPath(const std::string& path) {
    std::vector<std::string> steps;
    size_t start = 0;
    // Empty steps are dropped: "12//7/" gives "12" and "7", and an empty path gives no steps.
    // Without a further slash the end of the path closes the step, and start then passes the size
    // and ends the loop.
    while (start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start) steps.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return steps;
}

std::vector<fw::Node*> NodeQuery::findAll(fw::Node* root, const std::string& path) {
    if (root == nullptr) return {};
    std::vector<fw::Node*> drawn;
    fw::Node::collectInDrawOrder(root, drawn);
    std::unordered_set<const fw::Node*> current{root};
    for (const std::string& step : splitPath(path)) {
        std::unordered_set<const fw::Node*> next;
        for (fw::Node* node : drawn) {
            if (!matchesStep(*node, step)) continue;
            // The walk begins at the parent, so a node cannot serve two steps at once: "3/3" needs
            // one node tagged 3 somewhere below another. Levels in between may be skipped.
            for (const fw::Node* up = node->getParent(); up != nullptr; up = up->getParent()) {
                if (current.contains(up)) {
                    next.insert(node);
                    break;
                }
            }
        }
        current.swap(next);
    }
    std::vector<fw::Node*> found;
    for (fw::Node* node : drawn) {
        // The root can still be in the set only when the path had no steps, and such a path finds
        // nothing.
        if (current.contains(node) && node != root) found.push_back(node);
    }
    return found;
}

fw::Vec2 NodeQuery::centreOf(const fw::Node& node) {
    const fw::Rect box = node.getWorldBoundingBox();
    return fw::Vec2(box.getMidX(), box.getMidY());
}

fw::Node* NodeQuery::findTopmostVisible(fw::Node* root, const std::string& path) {
    const auto found = findAll(root, path);
    const auto topmost = std::find_if(found.rbegin(), found.rend(), [](const fw::Node* node) {
        return node->isVisibleOnScreen();
    });
    return topmost == found.rend() ? nullptr : *topmost;
}

}  // namespace tidewick::host
