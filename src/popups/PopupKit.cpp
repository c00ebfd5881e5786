// The shared frames, picture freeing and touch swallowing of the popups.
#include "popups/PopupKit.h"

#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"

// Static helpers that act on the engine's shared caches and event dispatcher. They keep no state
// of their own and can be called in any order.
void PopupKit::loadSharedFrames() {
    auto* frames = fw::SpriteFrameCache::getInstance();
    if (!frames->isSpriteFramesWithFileLoaded(kFramesSheet))
        frames->addSpriteFramesWithFile(kFramesSheet);
}

void PopupKit::releaseTextures(std::initializer_list<const char*> pictures) {
    for (const char* picture : pictures)
        fw::TextureCache::getInstance()->removeTextureForKey(picture);
}

void PopupKit::swallowAllTouches(fw::Node* node) {
    auto* listener = fw::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing then hides it from listeners further back;
    // nodes in front of `node` are still asked first.
    listener->onTouchBegan = [](fw::Touch*, fw::Event*) { return true; };
    fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, node);
}
