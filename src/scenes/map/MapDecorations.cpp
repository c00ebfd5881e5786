// Decorations of the map pages, by anchor name.
#include "scenes/map/MapDecorations.h"

#include <string>
#include <vector>

#include "framework/actions/Blink.h"
#include "framework/actions/RepeatForever.h"
#include "framework/ui/LayoutLoader.h"

namespace {

struct AnimatedDecoration {
    const char* anchor;
    const char* layout;
};

// Names are compared exactly, so an entry must match the page layout's spelling letter by letter,
// "Node_funtain" included. A node whose name is not listed is left as it is.
constexpr AnimatedDecoration kAnimated[] = {
    {"Node_tree", "map_tree.csb"},       {"Node_ship1", "map_ship1.csb"},
    {"Node_ship2", "map_ship2.csb"},     {"Node_buoy", "map_buoy.csb"},
    {"Node_fish1", "map_fish1.csb"},     {"Node_fish2", "map_fish2.csb"},
    {"Node_turtle1", "map_turtle1.csb"}, {"Node_turtle2", "map_turtle2.csb"},
    {"Node_balloon", "map_balloon.csb"}, {"Node_funtain", "map_funtain.csb"},
    {"Node_wheel", "map_wheel.csb"},     {"Node_windmill", "map_windmill.csb"},
};

// The blinks are spread over the whole duration: 30 in 20 s is one every 0.67 s, and 30 in 40 s
// one every 1.33 s.
struct BlinkingLamp {
    const char* name;
    float seconds;
    unsigned times;
};

// Two rhythms, so that neighbouring lamps do not blink together.
constexpr BlinkingLamp kLamps[] = {
    {"Image_lamp1", 20, 30},
    {"Image_light1", 20, 30},
    {"Image_lamp2", 40, 30},
    {"Image_light2", 40, 30},
};

}  // namespace

void MapDecorations::decorate(fw::Node* page) {
    if (page == nullptr) return;
    // The loop walks a copy of the child list, so a change to the page's children would not upset
    // it. Only direct children are looked at.
    for (fw::Node* child : std::vector<fw::Node*>(page->getChildren())) {
        if (!addLayout(child)) blink(child);
    }
}

// The decoration stands at the anchor's origin; its own timeline moves it, looping.
bool MapDecorations::addLayout(fw::Node* anchor) {
    for (const AnimatedDecoration& decoration : kAnimated) {
        if (anchor->getName() != decoration.anchor) continue;
        fw::ui::LayoutRoot* node = fw::ui::LayoutLoader::createNode(decoration.layout);
        fw::ui::LayoutTimeline* timeline = fw::ui::LayoutLoader::createTimeline(decoration.layout);
        // True means the name belongs to an anchor, not that a layout was added; the caller then
        // does not try it as a lamp.
        if (node == nullptr) return true;
        node->setPosition(0, 0);
        anchor->addChild(node);
        // Without a timeline the decoration is still shown, just standing still.
        if (timeline != nullptr) {
            node->runAction(timeline);
            timeline->gotoFrameAndPlay(0, true);
        }
        return true;
    }
    return false;
}

// The answer tells whether the name was a lamp's; decorate has no use for it, since this is the
// last thing it tries.
bool MapDecorations::blink(fw::Node* lamp) {
    for (const BlinkingLamp& rhythm : kLamps) {
        if (lamp->getName() != rhythm.name) continue;
        lamp->runAction(fw::RepeatForever::create(fw::Blink::create(rhythm.seconds, rhythm.times)));
        return true;
    }
    return false;
}
