// Frame animations by name.
#include "framework/resources/AnimationCache.h"

namespace fw {
namespace {

// Keeps one process-wide table of animations by name, made on the first getInstance call and
// dropped by destroyInstance, after which the next call starts an empty one. Adding under a used
// name replaces the entry; adding null leaves it.
AnimationCache* g_animationCache = nullptr;

}  // namespace

AnimationCache* AnimationCache::getInstance() {
    if (g_animationCache == nullptr) g_animationCache = new AnimationCache();
    return g_animationCache;
}

void AnimationCache::destroyInstance() {
    delete g_animationCache;
    g_animationCache = nullptr;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation != nullptr) _animations[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    const auto found = _animations.find(name);
    return found != _animations.end() ? found->second.get() : nullptr;
}

}  // namespace fw
