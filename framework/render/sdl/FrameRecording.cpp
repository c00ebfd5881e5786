// One frame of drawing commands kept for the window.
#include "framework/render/sdl/FrameRecording.h"

#include <cstring>

namespace fw {

void FrameRecording::start(const Setting& setting) {
    _setting = setting;
    _commands.clear();
    _vertices.clear();
}

void FrameRecording::draw(TextureHandle texture, const std::vector<Vertex>& vertices) {
    _commands.push_back({Kind::Draw, texture, Rect(), _vertices.size(), vertices.size()});
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void FrameRecording::clip(const Rect* rect) {
    _commands.push_back({rect != nullptr ? Kind::Clip : Kind::NoClip, kNoTexture,
                         rect != nullptr ? *rect : Rect(), 0, 0});
}

void FrameRecording::beginTarget(TextureHandle texture, const Rect& area) {
    _commands.push_back({Kind::BeginTarget, texture, area, 0, 0});
}

void FrameRecording::endTarget() {
    _commands.push_back({Kind::EndTarget, kNoTexture, Rect(), 0, 0});
}

bool FrameRecording::sameAs(const FrameRecording& other) const {
    if (!(_setting == other._setting) || _commands.size() != other._commands.size() ||
        _vertices.size() != other._vertices.size()) {
        return false;
    }
    for (size_t i = 0; i < _commands.size(); ++i) {
        const Command& a = _commands[i];
        const Command& b = other._commands[i];
        if (a.kind != b.kind || a.texture != b.texture || !(a.rect == b.rect) ||
            a.count != b.count) {
            return false;
        }
    }
    return _vertices.empty() || std::memcmp(_vertices.data(), other._vertices.data(),
                                            _vertices.size() * sizeof(Vertex)) == 0;
}

}  // namespace fw
