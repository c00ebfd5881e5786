// The quoted includes of a source tree, read from its framework/, src/ and host/ folders, as
// arrows from each including file to the file it includes, with the folder of each side.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fwtest {

struct IncludeArrow {
    std::string file;      // "src/scenes/map/ChooseMissionScene.cpp"
    std::string included;  // "src/shell/Navigator.h"
    std::string fromFolder;
    std::string toFolder;
};

class IncludeGraph {
public:
    // Reads every .h, .cpp and .inl below `root`/framework, /src and /host. An include that
    // names no file of the tree (a system or library header) is no arrow.
    explicit IncludeGraph(const std::filesystem::path& root);

    // The folder that holds `file`: "src/scenes/map", "src/shell", "framework/base",
    // "host/desktop".
    static std::string folderOf(const std::string& file);
    // True when `folder` (or a file path) matches `pattern`; "x/*" matches every folder below x.
    static bool matches(const std::string& pattern, const std::string& path);

    // The arrows between two different folders.
    const std::vector<IncludeArrow>& arrows() const { return _arrows; }
    // One include loop among the src/ folders, leaving out the arrows of `skippedFile`, as the
    // folders in order with the first repeated at the end; empty when there is none.
    std::vector<std::string> findSrcLoop(const std::string& skippedFile) const;

private:
    void readFile(const std::filesystem::path& file);
    std::string resolve(const std::filesystem::path& file, const std::string& include) const;

    std::filesystem::path _root;
    std::vector<IncludeArrow> _arrows;
};

}  // namespace fwtest
