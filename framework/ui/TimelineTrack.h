// The key frames of one node in a layout timeline: position, scale, rotation and opacity tween
// between key frames (each key frame's ease shapes the stretch after it); visibility and the
// sprite frame hold from one key frame to the next. Before its first key frame a property keeps
// whatever the layout or the game gave it.
#pragma once

#include <string>
#include <vector>

#include "framework/base/Geometry.h"
#include "framework/base/Ref.h"

namespace fw {
class Node;
}

namespace fw::ui {

enum class TimelineEase { Linear, In, Out, InOut, Hold };

class TimelineTrack : public Ref {
public:
    // Which node of the layout the track moves (numbered in the layout's document order).
    static TimelineTrack* create(int nodeIndex);
    bool init(int nodeIndex) {
        _nodeIndex = nodeIndex;
        return true;
    }
    int getNodeIndex() const { return _nodeIndex; }

    struct VectorKey {
        double frame;
        Vec2 value;
        TimelineEase ease;
    };
    struct NumberKey {
        double frame;
        float value;
        TimelineEase ease;
    };
    struct FlagKey {
        double frame;
        bool value;
    };
    struct FrameKey {
        double frame;
        std::string value;
    };

    // Keys must be added in frame order.
    void addPosition(const VectorKey& key) { _position.push_back(key); }
    void addScale(const VectorKey& key) { _scale.push_back(key); }
    void addRotation(const NumberKey& key) { _rotation.push_back(key); }
    void addOpacity(const NumberKey& key) { _opacity.push_back(key); }
    void addVisible(const FlagKey& key) { _visible.push_back(key); }
    void addSpriteFrame(const FrameKey& key) { _spriteFrame.push_back(key); }
    bool empty() const;
    // A fresh copy of the keys, for a cloned timeline.
    TimelineTrack* clone() const;

    // Puts `node` in the state of `frame` (fractional frames tween).
    void apply(Node* node, double frame);

private:
    void applySpriteFrame(Node* node, double frame);

    int _nodeIndex = 0;
    std::vector<VectorKey> _position;
    std::vector<VectorKey> _scale;
    std::vector<NumberKey> _rotation;
    std::vector<NumberKey> _opacity;
    std::vector<FlagKey> _visible;
    std::vector<FrameKey> _spriteFrame;
    // The sprite frame last shown, so a held frame is not set again on every step.
    std::string _shownSpriteFrame;
};

}  // namespace fw::ui
