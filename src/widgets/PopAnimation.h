// How popups come and go: their panel grows in with a back-out swing and shrinks away with a
// back-in one, each in half a second.
#pragma once

#include <functional>

namespace fw {
class Node;
}

class PopAnimation {
public:
    static constexpr float kSeconds = 0.5f;

    PopAnimation() = delete;

    // Sets `node` to `fromScale` and grows it to full size.
    static void popIn(fw::Node* node, float fromScale);
    // Shrinks `node` to `toScale`, then calls `then`.
    static void popOut(fw::Node* node, float toScale, std::function<void()> then);
};
