// Where a recorded frame may look different from the one before it: the triangles either frame
// draws and the other does not, and those drawn in another order, as a few rectangles. A pixel
// outside them is covered by the same triangles in the same order in both frames, so it is the
// same pixel; the window backend redraws only inside them.
#pragma once

#include <optional>
#include <vector>

#include "framework/base/Geometry.h"
#include "framework/render/sdl/FrameRecording.h"

namespace fw {

class FrameDifference {
public:
    // At most this many rectangles: more are merged into those that grow the least.
    static constexpr size_t kMaxAreas = 6;

    // The design-space rectangles to redraw: none for the same frame, nullopt when the frame
    // must be drawn whole (another setting, an offscreen target in either frame).
    static std::optional<std::vector<Rect>> between(const FrameRecording& now,
                                                    const FrameRecording& before);
};

}  // namespace fw
