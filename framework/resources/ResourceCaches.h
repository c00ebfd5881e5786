// Frees every cache that holds pixels, fonts or animations, in the order that keeps references
// valid (animations and frames before the textures they use), and closes the open fonts.
#pragma once

namespace fw {

class ResourceCaches {
public:
    static void destroyAll();
};

}  // namespace fw
