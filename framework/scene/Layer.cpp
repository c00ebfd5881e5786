// A full-screen grouping node that screens and popups are built on.
#include "framework/scene/Layer.h"

#include "framework/base/Director.h"

namespace fw {

bool Layer::init() {
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace fw
