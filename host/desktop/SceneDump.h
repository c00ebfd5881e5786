// A JSON picture of what is on screen: the running scene's tree (type, tag, name, visibility,
// box in design space, text, picture, and which node holds the focus once a key showed the focus
// ring) and every key and value of the settings store.
#pragma once

#include <nlohmann/json.hpp>

namespace fw {
class Node;
}

namespace tidewick::host {

class SceneDump {
public:
    static nlohmann::json describeTree(const fw::Node& node);
    // The node's class name without its namespace ("Sprite", "ChooseMissionScene").
    static std::string typeName(const fw::Node& node);

private:
    static nlohmann::json describe(const fw::Node& node, const fw::Node* focused);
};

}  // namespace tidewick::host
