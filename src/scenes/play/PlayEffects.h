// Small animations shared by the play screen's parts: the horizontal shake of a wrong press,
// the labels that grow and rise from a daub, and the pictures that rise and brighten.
#pragma once

#include <functional>
#include <string>

#include "framework/base/Geometry.h"

namespace fw {
class Node;
class Sprite;
}  // namespace fw

class PlayEffects {
public:
    static constexpr float kRise = 46;
    static constexpr uint8_t kMarkOpacity = 102;  // 40 %

    // Moves by -10, +20, -20, +20, -10 points, 0.05 s each.
    static void shake(fw::Node* node);
    // A bitmap-font label at `position` in `parent`: from scale 0.1 to 0.8 in 0.5 s while rising
    // 46 points, then removed.
    static void floatLabel(fw::Node* parent, const std::string& text, fw::Vec2 position,
                           int zOrder);
    // Rises 46 points in 0.5 s while going from 40 % to full opacity, then is removed.
    static void riseAndVanish(fw::Node* node);
    // A popup's entrance: from scale 0.1 to 1 in 0.5 s with a back-out ease.
    static void popIn(fw::Node* node);
    // A popup's exit: to scale 0 in 0.5 s with a back-in ease, then `then`.
    static void popOut(fw::Node* node, std::function<void()> then);
    // A picture by name: the sprite frame when loaded, else the picture file.
    static fw::Sprite* picture(const std::string& name);
    static constexpr const char* kLabelFont = "xp.fnt";
};
