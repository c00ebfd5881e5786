// Buttons under real touches: press shows the pressed picture, release on the button clicks,
// release elsewhere cancels, a disabled button ignores touches and shows its disabled look.
#include "UiTest.h"

#include "framework/base/RefPtr.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"

namespace fwtest {
namespace {

using fw::ui::Button;
using fw::ui::Widget;

// Drives one button with simulated touches and checks its look, its raw touch events and its
// clicks separately. SetUp centres the button on (400, 300); at its natural 220 x 84 it covers x
// 290..510 and y 258..342, and the touch points in the tests are chosen against those edges. Two
// listeners feed the events list and the click counter, which start fresh for each test.
class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        button = Button::create("button_normal.png", "button_pressed.png", "button_disabled.png");
        ASSERT_NE(button, nullptr);
        button->setPosition(400, 300);
        button->addTouchEventListener(
            [this](fw::Ref*, Widget::TouchEventType type) { events.push_back(type); });
        button->addClickEventListener([this](fw::Ref* sender) {
            EXPECT_EQ(sender, button);
            ++clicks;
        });
        showOnStage(button);
    }

    // A plain pointer that relies on the stage to keep the button alive, so a test that removes it
    // must hold its own reference.
    Button* button = nullptr;
    std::vector<Widget::TouchEventType> events;
    int clicks = 0;
};

using Type = Widget::TouchEventType;

TEST_F(ButtonTest, TakesItsSizeFromTheNormalPicture) {
    EXPECT_EQ(button->getContentSize(), fw::Size(220, 84));
    EXPECT_EQ(button->getLook(), Button::Look::NORMAL);
    EXPECT_TRUE(button->getRendererNormal()->isVisible());
}

TEST_F(ButtonTest, PressShowsThePressedPictureAndReleaseClicks) {
    touchBegin(fw::Vec2(400, 300));
    stepFrames(1);
    EXPECT_EQ(button->getLook(), Button::Look::PRESSED);
    EXPECT_TRUE(button->getRendererClicked()->isVisible());
    EXPECT_FALSE(button->getRendererNormal()->isVisible());
    EXPECT_EQ(clicks, 0);
    // The release is 10 units away from the press on both axes but still inside the button, so it
    // counts as a click.
    touchEnd(fw::Vec2(410, 310));
    stepFrames(1);
    EXPECT_EQ(button->getLook(), Button::Look::NORMAL);
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, SlidingOffReleasesThePressAndEndingOutsideCancels) {
    touchBegin(fw::Vec2(400, 300));
    // y 400 is above the top edge at 342, so the pressed look goes although the touch is still
    // down.
    touchMove(fw::Vec2(400, 400));
    stepFrames(1);
    EXPECT_EQ(button->getLook(), Button::Look::NORMAL);
    // Back inside the edges, the same touch presses the button again without a second BEGAN.
    touchMove(fw::Vec2(400, 310));
    stepFrames(1);
    EXPECT_EQ(button->getLook(), Button::Look::PRESSED);
    touchMove(fw::Vec2(700, 310));
    touchEnd(fw::Vec2(700, 310));
    stepFrames(1);
    // Moves are reported inside and outside alike. Where the finger lifts decides the last event:
    // x 700 is past the right edge at 510, so it is CANCELED and no click follows.
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::MOVED, Type::MOVED,
                                         Type::CANCELED}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, DisabledButtonIgnoresTouchesAndShowsTheDisabledPicture) {
    button->setEnabled(false);
    EXPECT_EQ(button->getLook(), Button::Look::DISABLED);
    EXPECT_TRUE(button->getRendererDisabled()->isVisible());
    tap(fw::Vec2(400, 300));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(clicks, 0);
    // The same tap now clicks, which shows that the earlier silence came from the disabled state
    // and not from the position.
    button->setEnabled(true);
    tap(fw::Vec2(400, 300));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NotBrightLooksDisabledButStillClicks) {
    // Brightness changes the look alone; whether touches are taken depends on setEnabled.
    button->setBright(false);
    EXPECT_EQ(button->getLook(), Button::Look::DISABLED);
    tap(fw::Vec2(400, 300));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TapsOutsideTheButtonOrOnAHiddenButtonDoNothing) {
    // Half of 220 is 110, so this tap lands one unit past the right edge. The next lies 43 below
    // the centre, one unit past the half height of 42.
    tap(fw::Vec2(400 + 111, 300));
    tap(fw::Vec2(400, 300 - 43));
    button->setVisible(false);
    tap(fw::Vec2(400, 300));
    EXPECT_TRUE(events.empty());
}

TEST_F(ButtonTest, SetSizeStretchesEveryPicture) {
    // 110 / 220 gives a scale of 0.5 across and 168 / 84 gives 2 upwards. The normal and disabled
    // pictures are checked, so a hidden picture is stretched too.
    button->setContentSize(fw::Size(110, 168));
    EXPECT_FLOAT_EQ(button->getRendererNormal()->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(button->getRendererDisabled()->getScaleY(), 2.0f);
    // y 380 is above the natural top edge at 342 but below the stretched one at 384, so the touch
    // area must follow the new size.
    tap(fw::Vec2(400, 300 + 80));
    EXPECT_EQ(clicks, 1);
    // Adapting to the content drops the size set above and returns to that of the picture.
    button->ignoreContentAdaptWithSize(true);
    EXPECT_EQ(button->getContentSize(), fw::Size(220, 84));
}

TEST_F(ButtonTest, WithoutAPressedPictureTheNormalOneZoomsAndMissingDisabledDims) {
    Button* plain = Button::create("button_normal.png");
    // Covers x 790..1010, clear of the fixture's button, so the two cannot take each other's
    // touches.
    plain->setPosition(900, 300);
    button->getParent()->addChild(plain);
    stepFrames(1);
    touchBegin(fw::Vec2(900, 300));
    stepFrames(1);
    EXPECT_FLOAT_EQ(plain->getRendererNormal()->getScale(), Button::kPressedZoom);
    touchEnd(fw::Vec2(900, 300));
    stepFrames(1);
    EXPECT_FLOAT_EQ(plain->getRendererNormal()->getScale(), 1.0f);
    plain->setEnabled(false);
    // With no disabled picture to show, the normal one is tinted to about half of 255 in each
    // channel.
    EXPECT_EQ(plain->getRendererNormal()->getColor(), (fw::Color3B{128, 128, 128}));
}

TEST_F(ButtonTest, PicturesFromSpriteFramesAndAMissingPictureIsReported) {
    // The sheet has to be loaded first, because PLIST names are looked up among loaded sprite
    // frames.
    loadWidgetSheet();
    Button* framed = Button::create("button_normal.png", "button_pressed.png", "",
                                    fw::ui::TextureResType::PLIST);
    EXPECT_EQ(framed->getContentSize(), fw::Size(220, 84));
    EXPECT_NE(framed->getRendererNormal()->getSpriteFrame(), nullptr);
    // Checked before the missing picture is tried, so the warning found at the end must come from
    // that one.
    EXPECT_TRUE(warnings().empty());
    Button* missing = Button::create("no_such_button.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getContentSize(), fw::Size());
    EXPECT_FALSE(warnings().empty());
}

TEST_F(ButtonTest, AClickThatRemovesTheButtonIsSafe) {
    // This reference keeps the button alive after the click takes it off the stage, so its parent
    // can still be read.
    fw::RefPtr<Button> keep(button);
    button->addClickEventListener([this](fw::Ref*) { button->removeFromParent(); });
    tap(fw::Vec2(400, 300));
    EXPECT_EQ(keep->getParent(), nullptr);
    // Runs further frames with the button gone, in case anything still refers to it after the
    // touch.
    stepFrames(2);
}

}  // namespace
}  // namespace fwtest

namespace fwtest {
namespace {

// Hit tests follow the whole transform: a button under a rotated, scaled parent, with its own
// anchor and scale, takes exactly the touches on its picture, and the one on top swallows them.
class ButtonHitTest : public UiTest {
protected:
    // The listener holds a reference to the caller's counter, so the counter must outlive the last
    // tap on the button.
    fw::ui::Button* addButton(fw::Node* parent, fw::Vec2 position, int& clicks) {
        auto* button = fw::ui::Button::create("button_normal.png");  // 220 x 84
        button->setPosition(position);
        button->addClickEventListener([&clicks](fw::Ref*) { ++clicks; });
        parent->addChild(button);
        return button;
    }
};

TEST_F(ButtonHitTest, FollowsRotationScaleAndAnchor) {
    fw::Node* parent = fw::Node::create();
    parent->setPosition(600, 300);
    parent->setRotation(90);  // clockwise: the parent's x axis points down the screen
    parent->setScale(0.5f);
    int clicks = 0;
    fw::ui::Button* button = addButton(parent, fw::Vec2(0, 0), clicks);
    // Puts the button's lower left corner on the parent's origin, so that corner is at (600, 300)
    // on screen.
    button->setAnchorPoint(fw::Vec2(0, 0));
    button->setScaleX(2);
    showOnStage(parent);
    // In the parent the button spans x 0..440, y 0..84; on screen that is x 600..642 and
    // y 300 down to 80.
    const std::vector<std::pair<fw::Vec2, bool>> cases = {
        {{621, 290}, true},  {{621, 90}, true},   {{640, 200}, true}, {{645, 200}, false},
        {{597, 200}, false}, {{621, 305}, false}, {{621, 75}, false}, {{700, 290}, false},
    };
    for (const auto& [point, hits] : cases) {
        // The counter runs on through the cases, so the difference isolates one tap.
        const int before = clicks;
        tap(point);
        EXPECT_EQ(clicks - before, hits ? 1 : 0) << point.x << ", " << point.y;
    }
}

TEST_F(ButtonHitTest, TheButtonOnTopSwallowsUnlessToldNotTo) {
    fw::Node* parent = fw::Node::create();
    int lowerClicks = 0, upperClicks = 0;
    addButton(parent, fw::Vec2(400, 300), lowerClicks);
    // Added later, so it lies on top. The lower button spans x 290..510 and this one 340..560: x
    // 420 hits both, x 300 only the lower.
    fw::ui::Button* upper = addButton(parent, fw::Vec2(450, 300), upperClicks);
    showOnStage(parent);
    tap(fw::Vec2(420, 300));
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 0);
    tap(fw::Vec2(300, 300));
    EXPECT_EQ(lowerClicks, 1);
    // Now the tap at 420 reaches both buttons, and each counter rises by one.
    upper->setSwallowTouches(false);
    tap(fw::Vec2(420, 300));
    EXPECT_EQ(upperClicks, 2);
    EXPECT_EQ(lowerClicks, 2);
}

}  // namespace
}  // namespace fwtest
