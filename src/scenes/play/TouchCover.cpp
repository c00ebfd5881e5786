// The touch-swallowing cover with its shade: the popup layer's node-bound listener claims every
// touch while the cover is on stage.
#include "scenes/play/TouchCover.h"

#include "framework/scene/LayerColor.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/LayoutRoot.h"

TouchCover* TouchCover::create() {
    return create(fw::Rect(0, 0, 1334, 750));
}

bool TouchCover::init(const fw::Rect& shade) {
    // The play screen's own pictures: none of the shared popup frames is loaded here.
    if (!fw::Layer::init()) return false;
    swallowAllTouches(this);
    fw::LayerColor* layer = fw::LayerColor::create(fw::Color4B(0, 0, 0, kShadeAlpha),
                                                   shade.size.width, shade.size.height);
    layer->setPosition(shade.origin);
    addChild(layer);
    return true;
}

fw::ui::LayoutRoot* TouchCover::addCentredLayout(const char* layout) {
    fw::ui::LayoutRoot* panel = fw::ui::LayoutLoader::createNode(layout);
    if (panel == nullptr) return nullptr;
    panel->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
    panel->setPosition(667, 375);
    addChild(panel);
    return panel;
}
