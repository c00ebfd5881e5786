// Broken copies of the game's built layouts, for screens that must refuse a layout lacking a
// node they need: the copy goes into a folder of the test's own, to be found before the built one.
#pragma once

#include <string>

namespace fwtest {

// Writes `folder`/layouts/`name`.layout.json: the built layout with the root's child tagged `tag`
// taken out, or, when `asType` is given, described as a node of that type instead.
void writeLayoutWithout(const std::string& folder, const std::string& name, int tag,
                        const std::string& asType = "");

}  // namespace fwtest
