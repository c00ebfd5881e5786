// Reading the include arrows of a source tree and finding loops between its src/ folders.
#include "IncludeGraph.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

namespace fwtest {
namespace {

namespace fs = std::filesystem;

// Turns the quoted includes of a source tree into arrows between folders and searches those arrows
// for a loop. The constructor walks the top folders and hands each source file to readFile, which
// finds the include lines, has resolve turn each into a path from the root, and stores an arrow
// when folderOf gives two different folders. Everything after that works on the stored arrows
// alone: findSrcLoop builds a folder graph from them and walks it depth first.
constexpr const char* kTopFolders[] = {"framework", "src", "host"};

bool isSource(const fs::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".h" || extension == ".cpp" || extension == ".inl";
}

}  // namespace

IncludeGraph::IncludeGraph(const fs::path& root) : _root(root) {
    for (const char* top : kTopFolders) {
        // Walking a folder that does not exist would throw, and a small tree may lack one of the
        // three.
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (entry.is_regular_file() && isSource(entry.path())) readFile(entry.path());
        }
    }
}

std::string IncludeGraph::folderOf(const std::string& file) {
    std::vector<std::string> parts;
    for (const auto& part : fs::path(file))
        parts.push_back(part.string());
    // A scene folder is one level deeper than the others: "src/scenes/map".
    const size_t depth = parts.size() > 2 && parts[0] == "src" && parts[1] == "scenes" ? 3 : 2;
    std::string folder;
    // The last part is the file name and is left out, so "src/main.cpp" gives "src" although the
    // depth is 2. The path must have at least one part, or the subtraction would wrap around.
    for (size_t i = 0; i < std::min(depth, parts.size() - 1); ++i)
        folder += (i ? "/" : "") + parts[i];
    return folder;
}

bool IncludeGraph::matches(const std::string& pattern, const std::string& path) {
    if (pattern.size() > 2 && pattern.compare(pattern.size() - 2, 2, "/*") == 0) {
        const std::string below = pattern.substr(0, pattern.size() - 1);
        return path.compare(0, below.size(), below) == 0;
    }
    return pattern == path;
}

void IncludeGraph::readFile(const fs::path& file) {
    // Matches quoted includes only, with spaces allowed around the hash sign. Nothing else may
    // come before it, so a line that starts with comment slashes does not count. Being static, the
    // expression is built once for all files.
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    const std::string relative = fs::relative(file, _root).generic_string();
    std::ifstream in(file);
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
        if (!std::regex_search(line, match, kInclude)) continue;
        const std::string included = resolve(file, match[1].str());
        // A header found in none of the searched places, such as one of an outside library, is no
        // arrow of this tree.
        if (included.empty()) continue;
        IncludeArrow arrow{relative, included, folderOf(relative), folderOf(included)};
        // Includes within one folder are dropped, so neither the table nor the loop search has to
        // deal with a folder that points to itself.
        if (arrow.fromFolder != arrow.toFolder) _arrows.push_back(std::move(arrow));
    }
}

// Beside the including file first, then from the tree's root, then from src/ (the game's
// include root) and host/ (the desktop host's).
std::string IncludeGraph::resolve(const fs::path& file, const std::string& include) const {
    const fs::path candidates[] = {file.parent_path() / include, _root / include,
                                   _root / "src" / include, _root / "host" / include};
    for (const fs::path& candidate : candidates) {
        // The first candidate that exists wins. Its path is made canonical before it is taken
        // relative to the root, so "../base/Ref.h" and "base/Ref.h" give the same name and
        // therefore the same folder.
        if (fs::is_regular_file(candidate))
            return fs::relative(fs::weakly_canonical(candidate), fs::weakly_canonical(_root))
                .generic_string();
    }
    return "";
}

// Returns the folders of one loop with the first repeated at the end, or an empty list if there is
// none. Arrows that start or end outside src/ are ignored.
std::vector<std::string> IncludeGraph::findSrcLoop(const std::string& skippedFile) const {
    std::map<std::string, std::set<std::string>> next;
    for (const IncludeArrow& arrow : _arrows) {
        if (arrow.file == skippedFile) continue;
        if (matches("src/*", arrow.fromFolder) && matches("src/*", arrow.toFolder))
            next[arrow.fromFolder].insert(arrow.toFolder);
    }
    std::map<std::string, int> state;  // 1 on the current path, 2 done
    std::vector<std::string> path;
    // Returns true once a loop is found, with the loop left in path. When it returns false it has
    // taken its own folder off the path again, so the next start finds path empty.
    std::function<bool(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        // Looks the folder up without adding it, so next stays unchanged while the loop below
        // walks over it.
        const auto targets = next.find(folder);
        if (targets == next.end()) return state[folder] = 2, path.pop_back(), false;
        for (const std::string& to : targets->second) {
            // The target is already on the current path, so the loop is closed. With the path
            // engine, map, play and an arrow back to map, engine is cut off the front and map is
            // added: map, play, map.
            if (state[to] == 1) {
                path.erase(path.begin(), std::find(path.begin(), path.end(), to));
                path.push_back(to);
                return true;
            }
            // Folders in state 2 are skipped: everything they lead to was searched without finding
            // a loop, so no folder is visited twice.
            if (state[to] == 0 && visit(to)) return true;
        }
        state[folder] = 2;
        path.pop_back();
        return false;
    };
    for (const auto& [folder, targets] : next) {
        // Tries every folder not yet reached, since one start need not lead to all the others.
        if (state[folder] == 0 && visit(folder)) return path;
    }
    return {};
}

}  // namespace fwtest
