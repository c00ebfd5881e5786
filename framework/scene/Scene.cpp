// The root of a screen's node tree.
#include "framework/scene/Scene.h"

#include "framework/base/Director.h"

namespace fw {

bool Scene::init() {
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace fw
