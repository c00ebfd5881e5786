// One frame of drawing commands kept for the window.
#include "framework/render/sdl/FrameRecording.h"

#include <algorithm>

namespace fw {

void FrameRecording::start(const Setting& setting) {
    _setting = setting;
    // Clearing keeps the vectors' capacity, so later frames can reuse the memory.
    _commands.clear();
    _vertices.clear();
}

void FrameRecording::draw(TextureHandle texture, unsigned long textureSerial,
                          const std::vector<Vertex>& vertices) {
    // The start index is taken before the vertices are appended: after 6 stored vertices, a batch
    // of 3 is recorded as start 6, count 3. An index stays right when the vector grows and moves.
    _commands.push_back(
        {Kind::Draw, texture, textureSerial, Rect(), _vertices.size(), vertices.size()});
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void FrameRecording::clip(const Rect* rect) {
    _commands.push_back({rect != nullptr ? Kind::Clip : Kind::NoClip, kNoTexture, 0,
                         rect != nullptr ? *rect : Rect(), 0, 0});
}

void FrameRecording::beginTarget(TextureHandle texture, const Rect& area) {
    _commands.push_back({Kind::BeginTarget, texture, 0, area, 0, 0});
}

void FrameRecording::endTarget() {
    _commands.push_back({Kind::EndTarget, kNoTexture, 0, Rect(), 0, 0});
}

bool FrameRecording::hasTargets() const {
    return std::any_of(_commands.begin(), _commands.end(), [](const Command& c) {
        return c.kind == Kind::BeginTarget || c.kind == Kind::EndTarget;
    });
}

// The triangles point into this recording's commands and vertices, so they are valid only until it
// is changed.
void FrameRecording::collectTriangles(std::vector<Triangle>& out) const {
    out.clear();
    // A clip applies to every draw after it until the next clip command.
    const Rect* clip = nullptr;
    for (const Command& command : _commands) {
        if (command.kind == Kind::Clip || command.kind == Kind::NoClip) {
            clip = command.kind == Kind::Clip ? &command.rect : nullptr;
            continue;
        }
        if (command.kind != Kind::Draw) continue;
        // Vertices beyond the last full triple are left out: a count of 7 gives triangles at 0 and
        // 3.
        for (size_t i = 0; i + 3 <= command.count; i += 3)
            out.push_back({verticesOf(command) + i, &command, clip});
    }
}

}  // namespace fw
