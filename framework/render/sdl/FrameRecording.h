// One frame of drawing commands kept for the window: the window backend records a frame, works
// out where it differs from the frame on screen (FrameDifference), and draws and presents only
// those parts, or nothing when nothing differs.
#pragma once

#include <cstddef>
#include <vector>

#include "framework/base/Color.h"
#include "framework/base/Geometry.h"
#include "framework/render/Renderer.h"

namespace fw {

class FrameRecording {
public:
    enum class Kind { Draw, Clip, NoClip, BeginTarget, EndTarget };
    struct Command {
        Kind kind;
        TextureHandle texture;
        // Which picture the handle named when recorded (handles of freed textures come back).
        unsigned long textureSerial;
        Rect rect;
        size_t first;
        size_t count;
    };
    // What the frame was drawn against: a change in any of these redraws all of it.
    struct Setting {
        Color4B clearColor;
        int outputWidth = 0, outputHeight = 0;
        bool operator==(const Setting&) const = default;
    };

    void start(const Setting& setting);
    void draw(TextureHandle texture, unsigned long textureSerial,
              const std::vector<Vertex>& vertices);
    void clip(const Rect* rect);
    void beginTarget(TextureHandle texture, const Rect& area);
    void endTarget();

    // One drawn triangle with what it was drawn with.
    struct Triangle {
        const Vertex* vertices;  // three
        const Command* command;
        const Rect* clip;  // nullptr: not clipped
    };
    // Every triangle in drawing order.
    void collectTriangles(std::vector<Triangle>& out) const;
    bool hasTargets() const;
    const Setting& setting() const { return _setting; }
    const std::vector<Command>& commands() const { return _commands; }
    const Vertex* verticesOf(const Command& command) const { return &_vertices[command.first]; }

private:
    Setting _setting;
    std::vector<Command> _commands;
    std::vector<Vertex> _vertices;
};

}  // namespace fw
