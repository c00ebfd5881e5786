// Edits a built layout file's root children.
#include "support/LayoutEdits.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace fwtest {

// Parses the built layout, changes the first root child with the given tag and writes the result
// under the test's folder, leaving the built file untouched. A replaced child keeps only its type
// and tag.
void writeLayoutWithout(const std::string& folder, const std::string& name, int tag,
                        const std::string& asType) {
    const std::string file = "layouts/" + name + ".layout.json";
    std::ifstream in(std::string(TIDEWICK_BINARY_DIR) + "/res/" + file);
    nlohmann::json layout = nlohmann::json::parse(in);
    auto& children = layout["root"]["children"];
    for (auto child = children.begin(); child != children.end(); ++child) {
        if (child->value("tag", -1) != tag) continue;
        if (asType.empty()) {
            children.erase(child);
        } else {
            *child = {{"type", asType}, {"tag", tag}};
        }
        // Erasing invalidates the iterator, so the loop must not go on.
        break;
    }
    std::filesystem::create_directories(folder + "/layouts");
    std::ofstream(folder + "/" + file) << layout.dump();
}

}  // namespace fwtest
