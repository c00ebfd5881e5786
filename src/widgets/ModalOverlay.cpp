// The touch-swallowing, optionally dimmed layer under every popup.
#include "widgets/ModalOverlay.h"

#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/LayerColor.h"

// Builds the layer in init: the shared frames go into the cache, a touch-claiming listener is tied
// to the layer, and the backdrop is added on request. Closing goes through beginClosing, whose
// _closing flag lets the first call switch off the children's input and turns later calls away.
ModalOverlay* ModalOverlay::create(bool dimmed) {
    return fw::create<ModalOverlay>(dimmed);
}

bool ModalOverlay::init(bool dimmed) {
    if (!fw::Layer::init()) return false;
    loadSharedFrames();
    swallowAllTouches(this);
    if (dimmed) {
        const fw::Size window = fw::Director::getInstance()->getWinSize();
        addChild(
            fw::LayerColor::create(fw::Color4B(0, 0, 0, kDimAlpha), window.width, window.height),
            -1, kDimTag);
    }
    return true;
}

void ModalOverlay::swallowAllTouches(fw::Node* node) {
    // What cannot be touched beneath cannot be reached by the keys either.
    node->setFocusScope(true);
    auto* listener = fw::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch. Swallowing works on claimed touches alone, so false here
    // would let the press through to what lies beneath.
    listener->onTouchBegan = [](fw::Touch*, fw::Event*) { return true; };
    fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, node);
}

void ModalOverlay::stopControls(fw::Node* popup) {
    fw::EventDispatcher* dispatcher = fw::Director::getInstance()->getEventDispatcher();
    // Goes over the children and not `popup` itself, whose own listener must stay on to keep
    // blocking the screen beneath.
    for (fw::Node* child : popup->getChildren())
        dispatcher->setInputListenersEnabled(child, false, true);
}

bool ModalOverlay::beginClosing() {
    if (_closing) return false;
    // Set before the controls are stopped, so a second call finds the close already under way.
    _closing = true;
    stopControls(this);
    return true;
}

void ModalOverlay::releaseTextures(std::initializer_list<const char*> pictures) {
    for (const char* picture : pictures)
        fw::TextureCache::getInstance()->removeTextureForKey(picture);
}

void ModalOverlay::loadSharedFrames() {
    auto* frames = fw::SpriteFrameCache::getInstance();
    if (!frames->isSpriteFramesWithFileLoaded(kFramesSheet))
        frames->addSpriteFramesWithFile(kFramesSheet);
}
