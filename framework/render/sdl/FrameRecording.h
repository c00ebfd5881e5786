// One frame of drawing commands kept for the window: the window backend records a frame, works
// out where it differs from the frame on screen (commands, vertices, the textures drawn, the
// window size), and draws and presents only that part, or nothing when nothing differs.
#pragma once

#include <cstddef>
#include <optional>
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

    bool sameAs(const FrameRecording& other) const;
    // The part of the design area in which this frame may look different from `before`: an
    // empty rectangle for the same frame, nullopt when it may differ anywhere (another setting,
    // a change of clipping to the whole screen, an offscreen target in either frame).
    std::optional<Rect> changedArea(const FrameRecording& before) const;
    const Setting& setting() const { return _setting; }
    const std::vector<Command>& commands() const { return _commands; }
    const Vertex* verticesOf(const Command& command) const { return &_vertices[command.first]; }

private:
    bool sameCommand(const Command& mine, const FrameRecording& other, const Command& theirs) const;
    bool hasTargets() const;
    size_t commonPrefix(const FrameRecording& other) const;
    size_t commonSuffix(const FrameRecording& other, size_t prefix) const;

    Setting _setting;
    std::vector<Command> _commands;
    std::vector<Vertex> _vertices;
};

}  // namespace fw
