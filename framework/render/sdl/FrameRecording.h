// One frame of drawing commands kept for the window: the window backend records a frame, and
// draws and presents it only when it differs from the frame on screen (commands, vertices, the
// textures' generation, the window size), so that a still screen costs next to nothing.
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
        Rect rect;
        size_t first;
        size_t count;
    };
    // What the frame was drawn against: a change in any of these redraws it.
    struct Setting {
        Color4B clearColor;
        int outputWidth = 0, outputHeight = 0;
        unsigned long textureGeneration = 0;
        bool operator==(const Setting&) const = default;
    };

    void start(const Setting& setting);
    void draw(TextureHandle texture, const std::vector<Vertex>& vertices);
    void clip(const Rect* rect);
    void beginTarget(TextureHandle texture, const Rect& area);
    void endTarget();

    bool sameAs(const FrameRecording& other) const;
    const Setting& setting() const { return _setting; }
    const std::vector<Command>& commands() const { return _commands; }
    const Vertex* verticesOf(const Command& command) const { return &_vertices[command.first]; }

private:
    Setting _setting;
    std::vector<Command> _commands;
    std::vector<Vertex> _vertices;
};

}  // namespace fw
