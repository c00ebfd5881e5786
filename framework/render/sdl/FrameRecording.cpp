// One frame of drawing commands kept for the window.
#include "framework/render/sdl/FrameRecording.h"

#include <algorithm>
#include <cstring>

namespace fw {
namespace {

// The union of the places that changed, or everywhere.
class ChangedArea {
public:
    void add(const Rect& rect) {
        if (rect.size.width <= 0 || rect.size.height <= 0) return;
        _box = _any ? _box.unionWithRect(rect) : rect;
        _any = true;
    }
    void addEverywhere() { _everywhere = true; }
    void addVertices(const Vertex* vertices, size_t count) {
        if (count == 0) return;
        float minX = vertices[0].position.x, maxX = minX;
        float minY = vertices[0].position.y, maxY = minY;
        for (size_t i = 1; i < count; ++i) {
            minX = std::min(minX, vertices[i].position.x);
            maxX = std::max(maxX, vertices[i].position.x);
            minY = std::min(minY, vertices[i].position.y);
            maxY = std::max(maxY, vertices[i].position.y);
        }
        // A sliver (a line of zero width) still covers the pixels it touches.
        add(Rect(minX, minY, std::max(maxX - minX, 1e-3f), std::max(maxY - minY, 1e-3f)));
    }
    std::optional<Rect> result() const {
        if (_everywhere) return std::nullopt;
        return _any ? _box : Rect();
    }

private:
    Rect _box;
    bool _any = false;
    bool _everywhere = false;
};

bool sameVertices(const Vertex* a, const Vertex* b, size_t count) {
    return count == 0 || std::memcmp(a, b, count * sizeof(Vertex)) == 0;
}

// Everything a command can change on screen.
void addWhole(ChangedArea& area, const FrameRecording& frame,
              const FrameRecording::Command& command) {
    switch (command.kind) {
        case FrameRecording::Kind::Draw:
            area.addVertices(frame.verticesOf(command), command.count);
            break;
        case FrameRecording::Kind::Clip:
            area.add(command.rect);
            break;
        default:
            area.addEverywhere();
            break;
    }
}

// Two draws of the same picture and size: only their triangles that moved count.
void addChangedTriangles(ChangedArea& area, const Vertex* now, const Vertex* before, size_t count) {
    for (size_t i = 0; i + 3 <= count; i += 3) {
        if (sameVertices(now + i, before + i, 3)) continue;
        area.addVertices(now + i, 3);
        area.addVertices(before + i, 3);
    }
}

}  // namespace

void FrameRecording::start(const Setting& setting) {
    _setting = setting;
    _commands.clear();
    _vertices.clear();
}

void FrameRecording::draw(TextureHandle texture, unsigned long textureSerial,
                          const std::vector<Vertex>& vertices) {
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

bool FrameRecording::sameCommand(const Command& a, const FrameRecording& other,
                                 const Command& b) const {
    return a.kind == b.kind && a.texture == b.texture && a.textureSerial == b.textureSerial &&
           a.rect == b.rect && a.count == b.count &&
           sameVertices(verticesOf(a), other.verticesOf(b), a.count);
}

bool FrameRecording::sameAs(const FrameRecording& other) const {
    if (!(_setting == other._setting) || _commands.size() != other._commands.size()) return false;
    return commonPrefix(other) == _commands.size();
}

bool FrameRecording::hasTargets() const {
    return std::any_of(_commands.begin(), _commands.end(), [](const Command& c) {
        return c.kind == Kind::BeginTarget || c.kind == Kind::EndTarget;
    });
}

size_t FrameRecording::commonPrefix(const FrameRecording& other) const {
    const size_t shorter = std::min(_commands.size(), other._commands.size());
    size_t n = 0;
    while (n < shorter && sameCommand(_commands[n], other, other._commands[n]))
        ++n;
    return n;
}

size_t FrameRecording::commonSuffix(const FrameRecording& other, size_t prefix) const {
    const size_t room = std::min(_commands.size(), other._commands.size()) - prefix;
    size_t n = 0;
    while (n < room && sameCommand(_commands[_commands.size() - 1 - n], other,
                                   other._commands[other._commands.size() - 1 - n])) {
        ++n;
    }
    return n;
}

std::optional<Rect> FrameRecording::changedArea(const FrameRecording& before) const {
    if (!(_setting == before._setting) || hasTargets() || before.hasTargets()) return std::nullopt;
    const size_t prefix = commonPrefix(before);
    const size_t suffix = commonSuffix(before, prefix);
    const size_t mine = _commands.size() - prefix - suffix;
    const size_t theirs = before._commands.size() - prefix - suffix;
    ChangedArea area;
    for (size_t i = 0; i < std::max(mine, theirs); ++i) {
        const Command* now = i < mine ? &_commands[prefix + i] : nullptr;
        const Command* then = i < theirs ? &before._commands[prefix + i] : nullptr;
        if (mine == theirs && now->kind == Kind::Draw && then->kind == Kind::Draw &&
            now->texture == then->texture && now->textureSerial == then->textureSerial &&
            now->count == then->count) {
            addChangedTriangles(area, verticesOf(*now), before.verticesOf(*then), now->count);
            continue;
        }
        if (now != nullptr) addWhole(area, *this, *now);
        if (then != nullptr) addWhole(area, before, *then);
    }
    return area.result();
}

}  // namespace fw
