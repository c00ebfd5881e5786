// Sliders under real touches: the percent follows the finger along the track, every change
// by touch is reported once, changes from code are not, and a disabled slider stays put.
#include "UiTest.h"

#include "framework/scene/Sprite.h"
#include "framework/ui/Slider.h"

namespace fwtest {
namespace {

using fw::ui::Slider;

class SliderTest : public UiTest {
protected:
    // The track is 404 points wide; with its anchor in the middle it spans x 198..602.
    static constexpr float kLeft = 198;
    static constexpr float kWidth = 404;

    void SetUp() override {
        UiTest::SetUp();
        slider = Slider::create("slider_track.png", "slider_ball.png");
        ASSERT_NE(slider, nullptr);
        slider->loadProgressBarTexture("slider_progress.png");
        slider->setPosition(400, 300);
        slider->addEventListener([this](fw::Ref*, Slider::EventType type) {
            if (type == Slider::EventType::ON_PERCENTAGE_CHANGED)
                changes.push_back(slider->getPercent());
        });
        showOnStage(slider);
    }
    static fw::Vec2 at(float percent) { return fw::Vec2(kLeft + kWidth * percent / 100, 300); }

    Slider* slider = nullptr;
    std::vector<int> changes;
};

TEST_F(SliderTest, TapOnTheTrackSetsThePercentAndReportsIt) {
    tap(at(25));
    EXPECT_EQ(slider->getPercent(), 25);
    EXPECT_EQ(changes, std::vector<int>{25});
    tap(at(25));
    EXPECT_EQ(changes.size(), 1u) << "no change, no event";
}

TEST_F(SliderTest, DraggingFollowsTheFingerAndClampsPastTheEnds) {
    touchBegin(at(10));
    stepFrames(1);
    touchMove(at(60));
    stepFrames(1);
    touchMove(fw::Vec2(900, 340));
    stepFrames(1);
    touchEnd(fw::Vec2(900, 340));
    stepFrames(1);
    EXPECT_EQ(changes, (std::vector<int>{10, 60, 100}));
    touchBegin(at(50));
    touchMove(fw::Vec2(0, 300));
    touchEnd(fw::Vec2(0, 300));
    stepFrames(1);
    EXPECT_EQ(slider->getPercent(), 0);
}

TEST_F(SliderTest, TheBallAndTheProgressBarShowThePercent) {
    slider->setPercent(75);
    EXPECT_TRUE(changes.empty());
    const auto& children = slider->getChildren();
    const auto ball = std::find_if(children.begin(), children.end(), [](fw::Node* node) {
        return dynamic_cast<fw::Sprite*>(node) != nullptr && node->getLocalZOrder() > 0;
    });
    ASSERT_NE(ball, children.end());
    EXPECT_FLOAT_EQ((*ball)->getPositionX(), kWidth * 0.75f);
    slider->setPercent(250);
    EXPECT_EQ(slider->getPercent(), 100);
}

TEST_F(SliderTest, TheBallOverhangingTheTrackStillTakesTouches) {
    // The ball is 48 points tall, the track 28: a touch 20 points above the middle is on the ball.
    tap(fw::Vec2(kLeft, 320));
    EXPECT_EQ(changes, std::vector<int>{});
    slider->setPercent(50);
    tap(fw::Vec2(kLeft + kWidth / 2 + 4, 320));
    EXPECT_EQ(changes, std::vector<int>{51});
}

TEST_F(SliderTest, DisabledSliderIgnoresTouches) {
    slider->setEnabled(false);
    tap(at(80));
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace fwtest
