// The touch-swallowing cover with its shade: one node-bound touch listener that claims every
// touch while the cover is on stage.
#include "scenes/play/TouchCover.h"

#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/scene/LayerColor.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/LayoutRoot.h"

TouchCover* TouchCover::create() {
    return create(fw::Rect(0, 0, 1334, 750));
}

bool TouchCover::init(const fw::Rect& shade) {
    fw::LayerColor* layer = fw::LayerColor::create(fw::Color4B(0, 0, 0, kShadeAlpha),
                                                   shade.size.width, shade.size.height);
    layer->setPosition(shade.origin);
    addChild(layer);
    // Bound to the cover: it hears touches only while the cover is on stage, and goes with it.
    auto* listener = fw::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](fw::Touch*, fw::Event*) { return true; };
    fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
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
