// Fuzzes the layout reader: an arbitrary document as a layout file (node tree, nested layouts,
// timeline), built, played for a few frames and drawn.
#include <filesystem>

#include "FuzzSupport.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/LayoutTimeline.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    // A second layout that the fuzzed one may nest ("type": "Layout", "layout": "other").
    std::filesystem::create_directories(fuzz::scratch() + "/layouts");
    fuzz::writeFile("layouts/other.layout.json",
                    R"({"root": {"children": [{"type": "Sprite", "picture": "page.png"}]}})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeFile("layouts/fuzzed.layout.json", fuzz::text(data, size));
    fw::ui::LayoutRoot* root = fw::ui::LayoutLoader::createNode("fuzzed.csb");
    fw::ui::LayoutTimeline* timeline = fw::ui::LayoutLoader::createTimeline("fuzzed.csb");
    if (root != nullptr && timeline != nullptr) {
        timeline->startWithTarget(root);
        timeline->gotoFrameAndPlay(0, true);
        for (int frame = 0; frame < 4; ++frame) {
            timeline->step(0.25f);
            timeline->getCurrentFrame();
        }
        timeline->stop();
    }
    fuzz::draw(root);
    fuzz::endFrame();
    return 0;
}
