// Frees every cache that holds pixels, fonts or animations.
#include "framework/resources/ResourceCaches.h"

#include "framework/render/TrueTypeFont.h"
#include "framework/resources/AnimationCache.h"
#include "framework/resources/BitmapFontCache.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"

namespace fw {

void ResourceCaches::destroyAll() {
    AnimationCache::destroyInstance();
    SpriteFrameCache::destroyInstance();
    BitmapFontCache::destroyInstance();
    TextureCache::destroyInstance();
    TrueTypeFont::closeAll();
}

}  // namespace fw
