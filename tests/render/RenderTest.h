// The fixture of the drawing tests: the offscreen software renderer at the design size, the
// director drawing every frame with it, and helpers that write test pictures, sheets and fonts
// into the test's data directory and read pixels back from the last frame.
#pragma once

#include <string>

#include "framework/base/Color.h"
#include "framework/render/Image.h"
#include "support/FrameCapture.h"
#include "support/FrameworkTest.h"

namespace fwtest {

inline constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDejaVuSansBold =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class RenderTest : public FrameworkTest {
public:
    // The pixel at design point (x, y) of a frame (design y up).
    static fw::Color4B pixelAt(const fw::Image& frame, float x, float y);
    static bool near(fw::Color4B a, fw::Color4B b, int tolerance = 8);

protected:
    void SetUp() override;

    // Writes a picture of one colour (or an image) as PNG in the data directory; answers its name.
    std::string writePicture(const std::string& name, int width, int height, fw::Color4B color);
    std::string writeImage(const std::string& name, const fw::Image& image);
    // Writes a picture of one colour in a format the game does not store its own pictures in
    // (a photo's JPEG, or a bitmap), whatever the name says; false when it cannot be written.
    enum class OtherFormat { Jpeg, Bitmap };
    bool writeOtherFormat(OtherFormat format, const std::string& name, int width, int height,
                          fw::Color4B color);
    void writeText(const std::string& name, const std::string& text);
};

}  // namespace fwtest
