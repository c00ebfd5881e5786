// Small helpers the layout-built popups share: a layout node by tag as the kind it is used as,
// and loading the sprite sheet a popup draws from.
#include "widgets/PopupNodes.h"

#include "framework/resources/SpriteFrameCache.h"

void PopupNodes::loadSheet(const std::string& plist) {
    auto* frames = fw::SpriteFrameCache::getInstance();
    if (!frames->isSpriteFramesWithFileLoaded(plist)) frames->addSpriteFramesWithFile(plist);
}
