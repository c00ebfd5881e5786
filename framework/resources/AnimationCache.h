// Frame animations by name, so that one scene builds an animation and another plays it.
#pragma once

#include <string>
#include <unordered_map>

#include "framework/base/RefPtr.h"
#include "framework/resources/Animation.h"

namespace fw {

class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    void addAnimation(Animation* animation, const std::string& name);
    // nullptr when none has the name.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name) { _animations.erase(name); }

private:
    AnimationCache() = default;
    std::unordered_map<std::string, RefPtr<Animation>> _animations;
};

}  // namespace fw
