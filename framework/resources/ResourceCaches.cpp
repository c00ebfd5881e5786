// Frees the caches that hold pixels, fonts or animations, whole or what nothing uses.
#include "framework/resources/ResourceCaches.h"

#include <cstdlib>  // defines __GLIBC__ under glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

void ResourceCaches::releaseUnused(Heap heap) {
    SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    TextureCache::getInstance()->removeUnusedTextures();
#if defined(__GLIBC__)
    // glibc keeps freed pages of its heaps resident until asked; other C libraries return them
    // on their own.
    if (heap == Heap::Trimmed) malloc_trim(0);
#endif
}

}  // namespace fw
