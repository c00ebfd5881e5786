// The game's view of the screen.
#include "framework/base/View.h"

namespace fw {
namespace {

// Maps window pixels to design points with a separate scale for each axis. Both sizes start equal,
// so the scales are 1 until either size changes. The context attributes belong to no view but are
// shared by the whole program.
ContextAttributes g_contextAttributes;

}  // namespace

View* View::create(const std::string& name, Size frameSize) {
    // The qualifier is needed because the member create hides the free template.
    return fw::create<View>(name, frameSize);
}

bool View::init(const std::string& name, Size frameSize) {
    _name = name;
    _frameSize = frameSize;
    _designSize = frameSize;
    return true;
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // A size that is not positive leaves the old size and policy in place.
    if (width <= 0 || height <= 0) return;
    _designSize = {width, height};
    _policy = policy;
}

float View::getScaleX() const {
    return _designSize.width > 0 ? _frameSize.width / _designSize.width : 1.0f;
}

float View::getScaleY() const {
    return _designSize.height > 0 ? _frameSize.height / _designSize.height : 1.0f;
}

Vec2 View::convertToDesign(Vec2 pixel) const {
    // With a frame of 1600 by 900 and a design of 800 by 450, pixel (200, 100) becomes (100, 400).
    return {pixel.x / getScaleX(), _designSize.height - pixel.y / getScaleY()};
}

void View::setContextAttributes(const ContextAttributes& attributes) {
    g_contextAttributes = attributes;
}

const ContextAttributes& View::getContextAttributes() {
    return g_contextAttributes;
}

}  // namespace fw
