// The game's view of the screen: the window's frame size in pixels and the design resolution the
// game is laid out in, mapped with the exact-fit policy (stretched both ways, no borders).
#pragma once

#include <string>

#include "framework/base/Geometry.h"
#include "framework/base/Ref.h"

namespace fw {

enum class ResolutionPolicy { ExactFit };

// Bits of the colour, depth and stencil buffers a window asks for.
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class View : public Ref {
public:
    static View* create(const std::string& name, Size frameSize);

    const std::string& getViewName() const { return _name; }
    const Size& getFrameSize() const { return _frameSize; }
    void setFrameSize(Size frameSize) { _frameSize = frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }

    float getScaleX() const;
    float getScaleY() const;
    // Window pixels (origin top left, y down) to design points (origin bottom left, y up).
    Vec2 convertToDesign(Vec2 pixel) const;

    static void setContextAttributes(const ContextAttributes& attributes);
    static const ContextAttributes& getContextAttributes();

    bool init(const std::string& name, Size frameSize);

private:
    std::string _name;
    Size _frameSize;
    Size _designSize;
    ResolutionPolicy _policy = ResolutionPolicy::ExactFit;
};

}  // namespace fw
