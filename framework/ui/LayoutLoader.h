// Builds node trees from layout files. The game asks for a layout by the name it knows
// ("gamePlay.csb"); the loader reads our own JSON layout file for it
// ("layouts/gamePlay.layout.json", found through the file search paths) and builds every node
// it describes, nested layouts included. The layout's timeline is made by a separate call and
// run on the root node. A missing or unreadable layout yields nullptr and a warning in the log.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/LayoutRoot.h"
#include "framework/ui/LayoutTimeline.h"
#include "framework/ui/TextFont.h"

namespace fw::ui {

class LayoutLoader {
public:
    // Nested layouts deeper than this are refused, which also stops a layout that nests itself.
    static constexpr int kMaxNesting = 8;
    // Node descriptions nested deeper than this inside one file are left out, with one warning.
    static constexpr int kMaxDepth = 64;

    static LayoutRoot* createNode(const std::string& layoutName);
    static LayoutTimeline* createTimeline(const std::string& layoutName);
    // The picture files a layout's nodes name, nested layouts included (sprite frames of sheets
    // are not files and are left out), in document order without repeats: what a screen built
    // from it will decode, so that it can be decoded ahead.
    static std::vector<std::string> picturesOf(const std::string& layoutName);
    // The TrueType fonts its text nodes draw in, nested layouts included, without repeats:
    // what a screen built from it will open, so that they can be opened ahead.
    static std::vector<TextFont> fontsOf(const std::string& layoutName);
    // The file a layout name stands for: "gamePlay.csb" -> "layouts/gamePlay.layout.json".
    static std::string layoutFileFor(const std::string& layoutName);
};

}  // namespace fw::ui
