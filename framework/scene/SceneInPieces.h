// A screen built a piece a frame while the screen before it still plays: for a screen whose
// building at once would hold one frame many times its share (its layouts, its texts' first
// drawing). The owner calls step() once a frame; finish() runs whatever is left at once and
// hands over the scene, made by the last piece, ready to be shown.
#pragma once

#include <functional>
#include <vector>

namespace fw {

class Scene;

class SceneInPieces {
public:
    // A piece returns true when it is done; false to be run again at the next step (a piece
    // that works through a list a few items at a time).
    using Piece = std::function<bool()>;
    using Last = std::function<Scene*()>;

    SceneInPieces(std::vector<Piece> pieces, Last last)
        : _pieces(std::move(pieces)), _last(std::move(last)) {}

    // Puts a piece before the others (one the caller of a screen needs run first).
    void runFirst(Piece piece);
    // Runs the next piece once; false when every piece was done already.
    bool step();
    // Runs every piece left to its end, then the last: the scene to show (nullptr if it failed).
    Scene* finish();

private:
    std::vector<Piece> _pieces;
    size_t _next = 0;
    Last _last;
};

}  // namespace fw
