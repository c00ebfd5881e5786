// The living details of a map page: each decoration anchor of a page layout, found by its name,
// gets its animated layout (trees, ships, buoy, fish, turtles, balloon, fountain, wheel,
// windmill) playing its timeline for ever, and the lamps and their lights blink for ever.
#pragma once

namespace fw {
class Node;
}

class MapDecorations {
public:
    // Decorates every direct child of `page` whose name is a decoration anchor.
    static void decorate(fw::Node* page);

private:
    static bool addLayout(fw::Node* anchor);
    static bool blink(fw::Node* lamp);
};
