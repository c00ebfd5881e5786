// A bar that shows a percentage by how much of its picture is drawn: the picture is cut at the
// percentage from the left (or from the right), never squeezed, so rounded ends stay round.
#pragma once

#include <string>

#include "framework/base/RefPtr.h"
#include "framework/ui/Widget.h"

namespace fw::ui {

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& picture, float percent = 0);
    static LoadingBar* create(const std::string& picture, TextureResType type, float percent = 0);
    bool init() override;
    bool init(const std::string& picture, TextureResType type, float percent);

    void loadTexture(const std::string& picture, TextureResType type = TextureResType::LOCAL);
    // Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return _percent; }
    // LEFT fills from the left edge, RIGHT from the right edge.
    void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }
    Sprite* getBarRenderer() const { return _bar.get(); }

private:
    void updateCut();

    RefPtr<Sprite> _bar;
    Rect _fullRect;
    float _percent = 0;
    Direction _direction = Direction::LEFT;
};

}  // namespace fw::ui
