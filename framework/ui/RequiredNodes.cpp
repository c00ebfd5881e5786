// Checks a built layout against the nodes its screen needs.
#include "framework/ui/RequiredNodes.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "framework/base/Log.h"

namespace fw::ui {
namespace {

// Each required node is found by walking its tags down from the layout, then tested with the kind
// check stored beside the path. The first failure is logged and ends the check, so later entries
// are not looked at. The text helpers serve only that warning.
constexpr const char* kLogTag = "RequiredNodes";

std::string kindName(const std::type_info& kind) {
    int status = 0;
    // The demangled name is allocated with malloc, so it must be released with free.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(kind.name(), nullptr, nullptr, &status), &std::free);
    // Falls back to the raw type name when demangling fails.
    return status == 0 && name ? name.get() : kind.name();
}

std::string pathText(const std::vector<int>& path) {
    std::string text;
    // Tags 413 and 501 give "413/501".
    for (const int tag : path)
        text += (text.empty() ? "" : "/") + std::to_string(tag);
    return text;
}

const Node* follow(const Node* layout, const std::vector<int>& path) {
    const Node* node = layout;
    // Stops at the first missing tag with null; an empty path yields the layout itself.
    for (auto step = path.begin(); node != nullptr && step != path.end(); ++step)
        node = node->getChildByTag(*step);
    return node;
}

}  // namespace

bool RequiredNodes::check(const Node* layout, const std::string& layoutName,
                          const std::vector<RequiredNode>& nodes) {
    if (layout == nullptr) {
        Log::warning(kLogTag,
                     "layout \"" + layoutName + "\" could not be built; the screen is not shown");
        return false;
    }
    for (const RequiredNode& required : nodes) {
        const Node* node = follow(layout, required.path);
        // The kind test is a dynamic_cast, so a node of a derived class also fits.
        if (node != nullptr && required.fits(node)) continue;
        Log::warning(kLogTag, "layout \"" + layoutName + "\" lacks node " +
                                  pathText(required.path) + " (a " + kindName(*required.kind) +
                                  "); the screen is not shown");
        return false;
    }
    return true;
}

}  // namespace fw::ui
