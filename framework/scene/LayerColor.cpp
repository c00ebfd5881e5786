// A rectangle filled with one colour.
#include "framework/scene/LayerColor.h"

#include "framework/base/Director.h"
#include "framework/render/DrawContext.h"

namespace fw {

LayerColor* LayerColor::create() {
    return fw::create<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    const Size size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = create();
    layer->initWithColor(color, width, height);
    return layer;
}

bool LayerColor::init() {
    if (!Layer::init()) return false;
    const Size size = Director::getInstance()->getWinSize();
    return initWithColor(Color4B(0, 0, 0, 0), size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The fill is the layer's own look: a dark backdrop must not darken what is put on it.
    setCascadeColorEnabled(false);
    setCascadeOpacityEnabled(false);
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(DrawContext& context, const AffineTransform& toWorld) {
    const Size& size = getContentSize();
    context.fillRect(Rect(0, 0, size.width, size.height), toWorld, displayedColor4B());
}

}  // namespace fw
