// The include check: every arrow between folders of framework/, src/ and host/ is one of the
// allowed arrows, and the src/ folders include each other without a loop.
#include <gtest/gtest.h>

#include <fstream>

#include "AllowedArrows.h"
#include "IncludeGraph.h"
#include "support/TempDirectory.h"

namespace fwtest {
namespace {

// Holds the source tree to the table of allowed folder arrows and looks for loops between its src/
// folders. IncludeGraph reads the tree into arrows; forbiddenArrows keeps those for which no table
// row is found, and findSrcLoop searches the same arrows for a cycle. Two tests run this on the
// real tree, and another on a small made-up tree with known faults, which shows that the check can
// fail. A row may name a folder, a pattern or a single file as its source, so both the arrow's
// folder and its file are compared with it.
bool allowed(const IncludeArrow& arrow) {
    for (const AllowedArrow& row : kAllowedArrows) {
        const bool from = IncludeGraph::matches(row.from, arrow.fromFolder) ||
                          IncludeGraph::matches(row.from, arrow.file);
        if (from && IncludeGraph::matches(row.to, arrow.toFolder)) return true;
    }
    return false;
}

// Returns one text per forbidden arrow, with the file the include was resolved to and not the
// words in the quotes, so "scenes/map/Map.h" is shown as src/scenes/map/Map.h.
std::vector<std::string> forbiddenArrows(const IncludeGraph& graph) {
    std::vector<std::string> found;
    for (const IncludeArrow& arrow : graph.arrows()) {
        if (!allowed(arrow)) found.push_back(arrow.file + " -> " + arrow.included);
    }
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(IncludeArrowsTest, EveryIncludeOfTheTreeFollowsAnAllowedArrow) {
    const IncludeGraph graph(TIDEWICK_SOURCE_DIR);
    // A wrong source folder would give an empty graph, in which nothing is forbidden and the test
    // would pass without checking anything.
    ASSERT_GT(graph.arrows().size(), 100u);  // the tree was found and read
    const std::vector<std::string> forbidden = forbiddenArrows(graph);
    EXPECT_TRUE(forbidden.empty()) << joined(forbidden);
}

TEST(IncludeArrowsTest, TheGameFoldersIncludeEachOtherWithoutALoop) {
    const IncludeGraph graph(TIDEWICK_SOURCE_DIR);
    // The navigator is left out because it includes screens that include its header, which would
    // be reported as a loop.
    const std::vector<std::string> loop = graph.findSrcLoop(kCompositionRoot);
    EXPECT_TRUE(loop.empty()) << joined(loop);
}

// Two levels are kept in general and three below src/scenes, so a file in host/bridge/jni belongs
// to host/bridge, while each scene has a folder of its own.
TEST(IncludeArrowsTest, FoldersAreNamedToTheDepthTheTableUses) {
    const struct {
        const char* file;
        const char* folder;
    } cases[] = {{"src/scenes/map/ChooseMissionScene.cpp", "src/scenes/map"},
                 {"src/shell/Navigator.h", "src/shell"},
                 {"framework/base/Ref.h", "framework/base"},
                 {"host/bridge/jni/JniBridge.cpp", "host/bridge"}};
    for (const auto& c : cases)
        EXPECT_EQ(IncludeGraph::folderOf(c.file), c.folder) << c.file;
}

// A small tree with one arrow of each kind the check must catch: a scene folder including
// another, the engine including a scene, the framework including the game, and a loop.
TEST(IncludeArrowsTest, ForbiddenArrowsAndLoopsInATreeAreFound) {
    TempDirectory root;
    // The empty headers must exist, since an include that leads to no file gives no arrow, as with
    // missing.h. The include of vector has no quotes and is passed over, the one with extra spaces
    // is still found, and the navigator's arrow is allowed.
    const std::pair<const char*, const char*> files[] = {
        {"src/scenes/map/Map.cpp", "#include \"scenes/play/Play.h\"\n"},
        {"src/scenes/play/Play.h", "#include \"scenes/map/Map.h\"\n"},
        {"src/scenes/map/Map.h", ""},
        {"src/engine/Round.cpp", "  #  include \"scenes/map/Map.h\"\n#include <vector>\n"},
        {"framework/base/Ref.cpp", "#include \"engine/Round.h\"\n#include \"missing.h\"\n"},
        {"src/engine/Round.h", ""},
        {"src/shell/Navigator.cpp", "#include \"scenes/map/Map.h\"\n"},
    };
    for (const auto& [name, text] : files) {
        // Opening a file for writing does not create its folders, so they are made first.
        std::filesystem::create_directories(std::filesystem::path(root.file(name)).parent_path());
        std::ofstream(root.file(name)) << text;
    }
    const IncludeGraph graph(root.path());
    std::vector<std::string> forbidden = forbiddenArrows(graph);
    // A directory walk has no set order, so the list is sorted before it is compared.
    std::sort(forbidden.begin(), forbidden.end());
    EXPECT_EQ(forbidden, (std::vector<std::string>{
                             "framework/base/Ref.cpp -> src/engine/Round.h",
                             "src/engine/Round.cpp -> src/scenes/map/Map.h",
                             "src/scenes/map/Map.cpp -> src/scenes/play/Play.h",
                             "src/scenes/play/Play.h -> src/scenes/map/Map.h",
                         }));
    const std::vector<std::string> loop = graph.findSrcLoop(kCompositionRoot);
    // Two folders in a loop make three entries, because the folder that closes the loop is named
    // at both ends. The engine leads into this loop but is not part of it, so it must not be
    // listed.
    ASSERT_EQ(loop.size(), 3u);
    EXPECT_EQ(loop.front(), loop.back());
}

}  // namespace
}  // namespace fwtest
