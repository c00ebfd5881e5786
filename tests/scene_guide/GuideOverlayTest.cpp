// What the guide's overlay looks like and how its text types itself: the dimmed screen with its
// undimmed hole, drawn by the offscreen renderer over a white screen, and the typing pace.
#include "GuideTest.h"

#include <string>

#include "framework/scene/Scene.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Text.h"
#include "profile/User.h"
#include "scenes/map/GuideManager.h"
#include "support/RecordedAudio.h"

namespace fwtest {
namespace {

class GuideOverlayTest : public GuideTest {
protected:
    // Shows step `index` over a white screen, as the screen that offers it would ask for it.
    void showStep(int index) {
        User::Instance();
        User::guideIndex = index;
        const int offeredStep = index <= 1 ? 0 : index <= 3 ? 2 : 4;
        ASSERT_EQ(guide()->checkGuide(offeredStep, showPlainScreen()), 1);
    }
    static fw::Color4B pixelAt(const fw::Image& frame, fw::Vec2 point) {
        return frame.pixel(static_cast<int>(point.x),
                           frame.height() - 1 - static_cast<int>(point.y));
    }
    // White under the dim layer of alpha 175 comes out at about 80.
    static bool isDimmed(fw::Color4B c) { return c.r > 60 && c.r < 100 && c.g < 100; }
    static bool isWhite(fw::Color4B c) { return c.r == 255 && c.g == 255 && c.b == 255; }
    static fw::Vec2 holeCentre(int index) {
        const GuideManager::Step& step = GuideManager::steps[index];
        return step.clipPos + fw::Vec2(step.clipSize.width / 2, step.clipSize.height / 2);
    }
};

TEST_F(GuideOverlayTest, StepsZeroAndFourDimTheWholeScreen) {
    const fw::Vec2 corners[] = {{3, 3}, {1330, 3}, {3, 746}, {1330, 746}};
    for (int index : {0, 4}) {
        SCOPED_TRACE(index);
        showStep(index);
        stepSeconds(2);
        const fw::Image frame = drawRunningScene();
        // The bet and play scenes' steps are shot over the real screens by the sequence test.
        if (index < 3) keepShot(frame, "guide_step_" + std::to_string(index) + ".png");
        for (fw::Vec2 corner : corners)
            EXPECT_TRUE(isDimmed(pixelAt(frame, corner)));
        // Where the other steps have their holes, this one dims too.
        for (int other : {1, 3, 5, 6, 7})
            EXPECT_TRUE(isDimmed(pixelAt(frame, holeCentre(other)))) << other;
    }
}

TEST_F(GuideOverlayTest, TheOtherStepsLeaveTheirRectangleUndimmed) {
    for (int index : {1, 3, 5, 6, 7}) {
        SCOPED_TRACE(index);
        showStep(index);
        stepSeconds(2);
        const fw::Image frame = drawRunningScene();
        // The bet and play scenes' steps are shot over the real screens by the sequence test.
        if (index < 3) keepShot(frame, "guide_step_" + std::to_string(index) + ".png");
        const GuideManager::Step& step = GuideManager::steps[index];
        const fw::Vec2 inside = step.clipPos + fw::Vec2(4, 4);
        const fw::Vec2 farInside =
            step.clipPos + fw::Vec2(step.clipSize.width - 4, step.clipSize.height - 4);
        EXPECT_TRUE(isWhite(pixelAt(frame, inside)));
        EXPECT_TRUE(isWhite(pixelAt(frame, farInside)));
        EXPECT_TRUE(
            isDimmed(pixelAt(frame, step.clipPos + fw::Vec2(-4, step.clipSize.height / 2))));
        EXPECT_TRUE(isDimmed(pixelAt(frame, fw::Vec2(3, 746))));
    }
}

TEST_F(GuideOverlayTest, AThirteenByteTextTypesOneByteEveryTenthOfASecond) {
    fw::Scene* screen = showPlainScreen();
    auto* text = fw::ui::Text::create("", "fonts/ui.ttf", 24);
    screen->addChild(text);
    clearRecordedAudioCalls();
    const std::string message = "Welcome aboard";  // 14 bytes: one more than the case below
    const std::string thirteen = message.substr(0, 13);
    GuideManager::MakeWrite(text, thirteen);
    // Each 0.1 s (6 frames) one more byte; the first pause ends on an empty label.
    for (size_t shown = 0; shown <= thirteen.size(); ++shown) {
        stepFrames(5);
        EXPECT_EQ(text->getString().size(), shown == 0 ? 0u : shown - 1) << shown;
        stepFrames(1);
        EXPECT_EQ(text->getString(), thirteen.substr(0, shown));
    }
    int writeSounds = 0;
    for (const fw::AudioCall& call : recordedAudioCalls())
        writeSounds += call.operation == "playEffect" && call.arguments[0] == "writeSound.mp3";
    EXPECT_EQ(writeSounds, 1);
}

TEST_F(GuideOverlayTest, APanelTypesItsOwnTextAndStepFourTypesNothing) {
    showStep(1);
    auto* typed = dynamic_cast<fw::ui::Text*>(shownPanel()->getChildByTag(212));
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->getString(), "");
    stepSeconds(1.5);
    EXPECT_GT(typed->getString().size(), 20u);

    clearRecordedAudioCalls();
    showStep(4);
    stepSeconds(1.5);
    for (const fw::AudioCall& call : recordedAudioCalls())
        EXPECT_NE(call.arguments.empty() ? "" : call.arguments[0], "writeSound.mp3");
}

TEST_F(GuideOverlayTest, AnEmptyTextTypesNothing) {
    fw::Scene* screen = showPlainScreen();
    auto* text = fw::ui::Text::create("kept", "fonts/ui.ttf", 24);
    screen->addChild(text);
    GuideManager::MakeWrite(text, "");
    stepSeconds(1);
    EXPECT_EQ(text->getString(), "kept");
    EXPECT_EQ(text->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace fwtest
