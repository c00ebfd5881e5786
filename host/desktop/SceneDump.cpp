// A JSON picture of what is on screen.
#include "desktop/SceneDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "framework/base/Director.h"
#include "framework/scene/FocusNavigator.h"
#include "framework/scene/Node.h"

namespace tidewick::host {

// Walks the node tree depth first and turns each node into a JSON object with its children nested
// inside. The focused node is looked up once, at the root, and its pointer is passed down
// unchanged for each node to compare itself with. Text, picture, focus and children are written
// only when there is something to tell, so a reader must take a missing key as empty or false.
std::string SceneDump::typeName(const fw::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter; if demangling fails,
    // the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

nlohmann::json SceneDump::describeTree(const fw::Node& node) {
    const fw::FocusNavigator* focus = fw::Director::getInstance()->getFocusNavigator();
    // While the ring is hidden nullptr is passed, which equals no node's address, so nothing is
    // marked.
    return describe(node, focus->isRingShown() ? focus->focusedControl() : nullptr);
}

nlohmann::json SceneDump::describe(const fw::Node& node, const fw::Node* focused) {
    const fw::Rect box = node.getWorldBoundingBox();
    nlohmann::json json = {
        {"type", typeName(node)},
        {"tag", node.getTag()},
        {"name", node.getName()},
        {"visible", node.isVisibleOnScreen()},
        {"box", {box.origin.x, box.origin.y, box.size.width, box.size.height}},
    };
    if (const std::string text = node.describeText(); !text.empty()) json["text"] = text;
    if (const std::string picture = node.describePicture(); !picture.empty()) {
        json["picture"] = picture;
    }
    if (&node == focused) json["focused"] = true;
    nlohmann::json children = nlohmann::json::array();
    for (const fw::Node* child : node.getChildren())
        children.push_back(describe(*child, focused));
    if (!children.empty()) json["children"] = std::move(children);
    return json;
}

}  // namespace tidewick::host
