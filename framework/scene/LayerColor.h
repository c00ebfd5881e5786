// A rectangle filled with one colour (with alpha): backdrops, dimming covers, bars. It is as large
// as the design area unless given a size.
#pragma once

#include "framework/base/Color.h"
#include "framework/scene/Layer.h"

namespace fw {

class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
    void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
    void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

    void draw(DrawContext& context, const AffineTransform& toWorld) override;
};

}  // namespace fw
