// The fixture of the map area's scene tests: the offscreen renderer, the generated assets of the
// build with the game's search paths, the chapter file read as at start-up, a stand-in top bar
// layout (the map's own arrives with the map), and helpers that find nodes and press them.
#pragma once

#include <string>

#include "support/FrameworkTest.h"

class ChapterData;
namespace fw {
class Node;
}

namespace fwtest {

class MapAreaTest : public FrameworkTest {
protected:
    void SetUp() override;

    // The engine's working chapter of `sid`.
    static ChapterData* chapter(int sid);
    // Taps the middle of `node` (a frame is stepped).
    void press(fw::Node* node);
    // The text a Text or Label node shows; "<none>" when there is no such node.
    static std::string textOf(fw::Node* node);
    // Writes the running frame as PNG to `file`.
    static bool shoot(const std::string& file);

    template <class T>
    static T* findFirst(fw::Node* root);
};

}  // namespace fwtest

#include "MapAreaTest.inl"
