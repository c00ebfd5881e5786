// A bar that shows part of a sprite: the percentage sets how much, the midpoint where the bar
// grows from and the change rate along which axes (1, 0) for a horizontal bar, the default.
#pragma once

#include "framework/base/RefPtr.h"
#include "framework/scene/Sprite.h"

namespace fw {

class ProgressTimer : public Node {
public:
    enum class Type { BAR };

    static ProgressTimer* create(Sprite* sprite);
    bool init(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite.get(); }
    void setType(Type type) {
        _type = type;
        markDirty();
    }
    Type getType() const { return _type; }
    // 0 to 100; values outside are held to the range.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    // The fixed point of the bar, as a fraction of the content: (0, y) grows rightwards from the
    // left edge, (1, y) leftwards from the right edge, (0.5, y) outwards from the middle.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return _midpoint; }
    // How much each axis follows the percentage: (1, 0) horizontal, (0, 1) vertical.
    void setBarChangeRate(const Vec2& rate) {
        _barChangeRate = rate;
        markDirty();
    }
    const Vec2& getBarChangeRate() const { return _barChangeRate; }

    // The part of the content shown now (node space).
    Rect getShownRect() const;
    void draw(DrawContext& context, const AffineTransform& toWorld) override;

private:
    RefPtr<Sprite> _sprite;
    Type _type = Type::BAR;
    float _percentage = 0;
    Vec2 _midpoint{0, 0.5f};
    Vec2 _barChangeRate{1, 0};
};

}  // namespace fw
