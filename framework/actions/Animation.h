// A frame animation as plain data: the names of the picture frames in order, how long each is
// shown, and how many times the list plays. The animation cache keeps these by name; an
// Animate action plays one on a node that can show named frames (a sprite).
#pragma once

#include <string>
#include <vector>

namespace fw {

struct Animation {
    std::vector<std::string> frameNames;
    // Seconds each frame is shown.
    float delayPerUnit = 0;
    // Times the whole list plays in one run of the animation.
    unsigned loops = 1;

    // frames x delay x loops.
    float getDuration() const;
};

}  // namespace fw
