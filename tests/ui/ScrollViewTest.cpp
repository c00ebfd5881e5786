// Scroll views and loading bars: dragging moves the inner container within its bounds, touch
// can be switched off, a button inside clicks on a tap and hands a drag over to the view; a
// loading bar cuts its picture at the percent.
#include "UiTest.h"

#include "framework/base/RefPtr.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/LoadingBar.h"
#include "framework/ui/ScrollView.h"

namespace fwtest {
namespace {

using fw::ui::ScrollView;

// Sends touches to a scroll view on stage and checks where its inner container ends up and whether
// the button inside was clicked. The window is 300 by 200 at (100, 100) and the container 600
// tall, so the container's y runs from -400, showing its top, to 0, showing its bottom. The
// expected positions follow from these numbers, so changing a size in the setup changes them too.
class ScrollViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        view = ScrollView::create();
        view->setContentSize(fw::Size(300, 200));
        view->setInnerContainerSize(fw::Size(300, 600));
        view->setPosition(100, 100);
        button = fw::ui::Button::create("button_normal.png");
        // On screen this is x = 100 + 150 = 250 and y = 100 - 400 + 550 = 250, the point the
        // button test taps.
        button->setPosition(150, 550);  // near the top of the container: on screen at first
        button->addClickEventListener([this](fw::Ref*) { ++clicks; });
        view->getInnerContainer()->addChild(button);
        showOnStage(view);
    }
    void drag(fw::Vec2 from, fw::Vec2 to) {
        touchBegin(from);
        stepFrames(1);
        // Goes by way of the midpoint, so the view sees two moves on separate frames, not one
        // jump.
        touchMove((from + to) * 0.5f);
        stepFrames(1);
        touchMove(to);
        touchEnd(to);
        stepFrames(1);
    }

    ScrollView* view = nullptr;
    fw::ui::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ScrollViewTest, StartsAtTheTopAndDragsWithinItsBounds) {
    EXPECT_EQ(view->getInnerContainerPosition(), fw::Vec2(0, -400));
    // The finger moves up by 150 and the container with it: -400 + 150 = -250.
    drag(fw::Vec2(150, 120), fw::Vec2(150, 270));
    EXPECT_EQ(view->getInnerContainerPosition(), fw::Vec2(0, -250));
    // Up by 170 to -80; the 250 sideways are dropped. The next drag would reach 90 and is held at
    // 0.
    drag(fw::Vec2(150, 120), fw::Vec2(400, 290));
    drag(fw::Vec2(150, 120), fw::Vec2(150, 290));
    EXPECT_EQ(view->getInnerContainerPosition(), fw::Vec2(0, 0)) << "clamped, and vertical only";
    drag(fw::Vec2(150, 290), fw::Vec2(150, -500));
    EXPECT_EQ(view->getInnerContainerPosition(), fw::Vec2(0, -400));
}

TEST_F(ScrollViewTest, TouchOffLeavesTheContainerWhereItIs) {
    view->setTouchEnabled(false);
    drag(fw::Vec2(150, 120), fw::Vec2(150, 270));
    EXPECT_EQ(view->getInnerContainerPosition(), fw::Vec2(0, -400));
}

TEST_F(ScrollViewTest, AButtonInsideClicksOnATapAndHandsADragToTheView) {
    tap(fw::Vec2(250, 250));
    EXPECT_EQ(clicks, 1);
    // The finger goes down by 100, which would show more of the top, so the container cannot move.
    // The drag must still not count as a click.
    drag(fw::Vec2(250, 250), fw::Vec2(250, 150));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view->getInnerContainerPosition(), fw::Vec2(0, -400)) << "already at the top";
    view->jumpToBottom();
    EXPECT_EQ(view->getInnerContainerPosition(), fw::Vec2(0, 0));
    // With the container at 0 the button stands at y 100 + 550 = 650, above the window's upper
    // edge at 300.
    tap(fw::Vec2(250, 250));
    EXPECT_EQ(clicks, 1) << "the button is scrolled out of the window";
}

TEST_F(ScrollViewTest, ResizingTheContainerKeepsItsTopInPlace) {
    view->jumpToPercentVertical(50);
    view->setInnerContainerSize(fw::Size(300, 800));
    // Half way the container is at -200, with its top at -200 + 600 = 400. At 800 tall, the same
    // top needs 400 - 800 = -400.
    EXPECT_EQ(view->getInnerContainerPosition(), fw::Vec2(0, -400));
    view->setInnerContainerSize(fw::Size(300, 100));
    EXPECT_EQ(view->getInnerContainerSize(), fw::Size(300, 200)) << "never smaller than the window";
    EXPECT_EQ(view->getInnerContainerPosition(), fw::Vec2(0, 0));
}

TEST_F(ScrollViewTest, PercentJumps) {
    view->jumpToPercentVertical(50);
    // Percent counts from the top: 0 is -400, 50 is -200 and 100 is 0.
    EXPECT_EQ(view->getInnerContainerPosition(), fw::Vec2(0, -200));
    view->jumpToPercentVertical(100);
    EXPECT_EQ(view->getInnerContainerPosition(), fw::Vec2(0, 0));
}

class LoadingBarTest : public UiTest {};

TEST_F(LoadingBarTest, CutsItsPictureAtThePercentFromEitherSide) {
    fw::ui::LoadingBar* bar = fw::ui::LoadingBar::create("loading_bar.png", 0);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), fw::Size(504, 40));
    // At zero percent the picture is hidden.
    EXPECT_FALSE(bar->getBarRenderer()->isVisible());
    bar->setPercent(50);
    EXPECT_EQ(bar->getBarRenderer()->getTextureRect(), fw::Rect(0, 0, 252, 40));
    bar->setDirection(fw::ui::LoadingBar::Direction::RIGHT);
    // From the right the kept half starts at 504 - 252 = 252; the percent survives the change of
    // direction.
    EXPECT_EQ(bar->getBarRenderer()->getTextureRect(), fw::Rect(252, 0, 252, 40));
    bar->setPercent(130);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    EXPECT_EQ(bar->getBarRenderer()->getTextureRect(), fw::Rect(0, 0, 504, 40));
}

}  // namespace
}  // namespace fwtest
