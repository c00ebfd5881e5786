// A screen built a piece a frame while the screen before it still plays.
#include "framework/scene/SceneInPieces.h"

#include <utility>

namespace fw {

void SceneInPieces::runFirst(Piece piece) {
    _pieces.insert(_pieces.begin() + static_cast<std::ptrdiff_t>(_next), std::move(piece));
}

bool SceneInPieces::step() {
    if (_next == _pieces.size()) return false;
    if (_pieces[_next]()) ++_next;
    return true;
}

Scene* SceneInPieces::finish() {
    while (step()) {
    }
    const Last last = std::exchange(_last, nullptr);
    return last ? last() : nullptr;
}

}  // namespace fw
