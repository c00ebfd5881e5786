// Frees every cache that holds pixels, fonts or animations, in the order that keeps references
// valid (animations and frames before the textures they use), and closes the open fonts; or, as
// one screen gives way to the next, only what nothing uses any more.
#pragma once

namespace fw {

class ResourceCaches {
public:
    // Whether releasing what nothing uses also hands the heap's free pages back to the system.
    // That walk of the heap takes a few milliseconds, and every page handed back faults in
    // afresh when the heap grows into it again: a screen whose first frames must stay short
    // keeps the heap as it is and builds into its free room.
    enum class Heap { Trimmed, Kept };

    static void destroyAll();
    // Drops the sprite frames and textures nothing holds (frames of sheets in use stay) and, when
    // trimmed, hands the heap's free pages back to the system, so the next screen's pictures are
    // decoded into the room the last screens left rather than beside what they kept.
    static void releaseUnused(Heap heap = Heap::Trimmed);
};

}  // namespace fw
