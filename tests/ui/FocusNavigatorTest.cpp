// The keyboard's focus over a small board of controls: reading order, where each arrow leads,
// Tab's wrap, Enter pressing as a tap would, sliders stepping, shortcuts, the ring shown only
// once a key was used, and a popup that takes the focus while open and gives it back.
#include <gtest/gtest.h>

#include "UiTest.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/scene/FocusNavigator.h"
#include "framework/scene/Menu.h"
#include "framework/scene/Scene.h"
#include "framework/ui/Button.h"
#include "framework/ui/Slider.h"
#include "support/FrameCapture.h"

namespace fwtest {
namespace {

using fw::KeyCode;

// The board, in design points:
//   y 600:  [1] (100)   [2] (200)   [3] (300)   hidden 8 (400)
//   y 500:  [4] (100)   disabled 5  [6] (300)
//   y 350:              button 7 (200)
//   y 200:  slider 9 (centred on 400)
class FocusNavigatorTest : public UiTest {
protected:
    // Builds the board drawn above. Each control's tag is its number there, so the tests can
    // compare plain numbers instead of node pointers.
    void SetUp() override {
        UiTest::SetUp();
        scene = fw::Scene::create();
        menu = fw::Menu::create();
        // With the menu at the origin, item positions are also scene positions.
        menu->setPosition(0, 0);
        scene->addChild(menu);
        const std::pair<int, fw::Vec2> items[] = {{1, {100, 600}}, {2, {200, 600}}, {3, {300, 600}},
                                                  {4, {100, 500}}, {5, {200, 500}}, {6, {300, 500}},
                                                  {8, {400, 600}}};
        for (const auto& [tag, at] : items)
            addItem(menu, tag, at);
        // Item 5 stays visible but disabled, while 8 stays enabled but hidden, so each reason for
        // being skipped is covered on its own.
        menu->getChildByTag(5)->setVisible(true);
        static_cast<fw::MenuItem*>(menu->getChildByTag(5))->setEnabled(false);
        menu->getChildByTag(8)->setVisible(false);
        button = fw::ui::Button::create("button_normal.png");
        button->setPosition(200, 350);
        button->addClickEventListener([this](fw::Ref*) { pressed.push_back(7); });
        scene->addChild(button, 0, 7);
        slider = fw::ui::Slider::create("slider_track.png", "slider_ball.png");
        slider->setPosition(400, 200);
        slider->addEventListener([this](fw::Ref*, fw::ui::Slider::EventType type) {
            // Other slider events are ignored, so steps holds just the values reached, in order.
            if (type == fw::ui::Slider::EventType::ON_PERCENTAGE_CHANGED) {
                steps.push_back(slider->getPercent());
            }
        });
        scene->addChild(slider, 0, 9);
        runScene(scene);
    }

    // The items have no picture, so the 60 x 60 content size alone gives them an extent: item 1 at
    // (100, 600) spans x 70..130.
    void addItem(fw::Menu* into, int tag, fw::Vec2 at) {
        auto* item = fw::MenuItem::create([this, tag](fw::Ref*) { pressed.push_back(tag); });
        item->setContentSize(fw::Size(60, 60));
        item->setPosition(at);
        into->addChild(item, 0, tag);
    }

    static fw::FocusNavigator& focus() { return *fw::Director::getInstance()->getFocusNavigator(); }
    // Gives -1 when nothing has the focus, which no control on the board uses as its tag.
    static int focusedTag() {
        const fw::Node* node = focus().focusedControl();
        return node == nullptr ? -1 : node->getTag();
    }
    static std::vector<int> tagsOf(const std::vector<fw::Node*>& nodes) {
        std::vector<int> tags;
        for (const fw::Node* node : nodes)
            tags.push_back(node->getTag());
        return tags;
    }
    // Moves the focus onto the control with `tag` by Tab presses (the ring shown first).
    void tabTo(int tag) {
        // The first key only reveals the ring, so it is spent before the counted presses. The
        // board has seven stops, so ten presses are enough to come round to any of them. A failed
        // ASSERT here leaves only this helper; the calling test runs on.
        if (!focus().isRingShown()) pressKey(KeyCode::Tab);
        for (int i = 0; i < 10 && focusedTag() != tag; ++i)
            pressKey(KeyCode::Tab);
        ASSERT_EQ(focusedTag(), tag);
    }

    fw::Scene* scene = nullptr;
    fw::Menu* menu = nullptr;
    fw::ui::Button* button = nullptr;
    fw::ui::Slider* slider = nullptr;
    // Tags in the order pressed. The button adds 7 when clicked, and one test adds 70 from a
    // shortcut action to tell the two apart.
    std::vector<int> pressed;
    std::vector<int> steps;
};

TEST_F(FocusNavigatorTest, ControlsRunInReadingOrderLeavingOutHiddenAndDisabledOnes) {
    // Rows run from the top down and each row from left to right; 5 and 8 are missing.
    EXPECT_EQ(tagsOf(fw::FocusNavigator::controlsInReadingOrder(scene)),
              (std::vector<int>{1, 2, 3, 4, 6, 7, 9}));
}

TEST_F(FocusNavigatorTest, EachArrowLeadsToTheNearestControlAheadTiesInReadingOrder) {
    struct Move {
        int from;
        fw::Vec2 arrow;
        int to;  // -1: nothing lies ahead
    };
    // Design space has y growing upwards, so up is +1.
    const fw::Vec2 left(-1, 0), right(1, 0), up(0, 1), down(0, -1);
    // Being in line counts for more than distance: from 2, button 7 is 250 straight below, while 4
    // and 6 are only about 141 away on the diagonal. From 7, items 4 and 6 both lie 100 across and
    // 150 up, so reading order picks 4.
    const Move moves[] = {
        {1, right, 2}, {2, right, 3},  // the hidden item is no stop
        {3, right, 9},                 // nothing in line or near: whatever lies on that side
        {1, down, 4},  {4, up, 1},    {6, left, 4},  // the disabled item is passed over
        {2, down, 7},                                // straight below beats the diagonals
        {7, up, 4},                                  // 4 and 6 tie: reading order
        {4, down, 7},  {7, down, 9},  {9, up, 7},   {1, left, -1},
    };
    const std::vector<fw::Node*> controls = fw::FocusNavigator::controlsInReadingOrder(scene);
    for (const Move& move : moves) {
        const fw::Node* from = scene->getChildByTag(move.from);
        // The button and slider are children of the scene itself, the items of the menu, so both
        // are searched.
        if (from == nullptr) from = menu->getChildByTag(move.from);
        const fw::Node* to = fw::FocusNavigator::neighbour(controls, from, move.arrow);
        EXPECT_EQ(to == nullptr ? -1 : to->getTag(), move.to)
            << "from " << move.from << " by (" << move.arrow.x << ", " << move.arrow.y << ")";
    }
}

TEST_F(FocusNavigatorTest, TheFirstKeyShowsTheFocusTheNextMoveItAndEnterPressesAsATap) {
    EXPECT_FALSE(focus().isRingShown());
    pressKey(KeyCode::Right);
    EXPECT_TRUE(focus().isRingShown());
    EXPECT_EQ(focusedTag(), 1) << "the first key only shows where the focus is";
    // From 1, Right goes to 2 and Down to 7, where Enter presses. Up then leads to 4, where Space
    // presses, giving {7, 4}.
    pressKey(KeyCode::Right);
    pressKey(KeyCode::Down);
    EXPECT_EQ(focusedTag(), 7);
    pressKey(KeyCode::Enter);
    pressKey(KeyCode::Up);
    pressKey(KeyCode::Space);
    EXPECT_EQ(pressed, (std::vector<int>{7, 4}));
    // The slider is last in reading order, so one more Tab has to wrap.
    tabTo(9);
    pressKey(KeyCode::Tab);
    EXPECT_EQ(focusedTag(), 1) << "Tab wraps round";
}

TEST_F(FocusNavigatorTest, LeftAndRightStepAFocusedSliderUpAndDownLeaveIt) {
    tabTo(9);
    pressKey(KeyCode::Right);
    pressKey(KeyCode::Right);
    pressKey(KeyCode::Left);
    pressKey(KeyCode::Enter);
    // The slider starts at 0 and moves by 10 a key: up, up, down. Enter adds no entry, so it does
    // not change the value.
    EXPECT_EQ(steps, (std::vector<int>{10, 20, 10}));
    EXPECT_EQ(focusedTag(), 9);
    // Left and Right are taken by the slider, so Up or Down is needed to leave it by arrow.
    pressKey(KeyCode::Up);
    EXPECT_EQ(focusedTag(), 7);
}

TEST_F(FocusNavigatorTest, AShortcutPressesTheControlNearestTheFocus) {
    // Two controls share the key, so distance has to decide. Before any focus move, 4 is 100 from
    // control 1 and 3 is 200 from it; from 6 the distances are the other way round.
    for (int tag : {3, 4})
        menu->getChildByTag(tag)->setKeyShortcut(KeyCode::B);
    // A shortcut given its own action runs that in place of the click, so 70 is recorded and not
    // 7.
    button->setKeyShortcut(KeyCode::N, [this] { pressed.push_back(70); });
    pressKey(KeyCode::B);
    pressKey(KeyCode::N);
    tabTo(6);
    pressKey(KeyCode::B);
    // The last N must add nothing, which is why the list ends after three entries.
    button->setVisible(false);
    pressKey(KeyCode::N);
    EXPECT_EQ(pressed, (std::vector<int>{4, 70, 3}))
        << "nearest the first control, then nearest 6; a hidden control's shortcut is off";
}

TEST_F(FocusNavigatorTest, TheRingIsDrawnOnlyAfterAKeyAndATouchHidesIt) {
    // Taken before any key, as the picture to return to once the ring is hidden.
    const fw::Image untouched = drawRunningScene();
    pressKey(KeyCode::Tab);
    const fw::Image ringed = drawRunningScene();
    keepShot(ringed, "focus_ring.png");
    // Item 1 spans x 70..130, y 570..630 in design space; rows of the picture run top down.
    const fw::Color4B band = ringed.pixel(100, 750 - 632);
    EXPECT_EQ(band, fw::Color4B(255, 214, 10, 255));
    // The same pixel without the ring rules out that the board itself has this colour there.
    EXPECT_NE(untouched.pixel(100, 750 - 632), band);
    // No control lies at this point, so the touch hides the ring without pressing anything.
    tap(fw::Vec2(900, 700));
    EXPECT_FALSE(focus().isRingShown());
    const fw::Image after = drawRunningScene();
    // Compares the whole frame at four bytes a pixel, so a trace of the ring left anywhere would
    // fail.
    EXPECT_TRUE(std::equal(after.data(), after.data() + after.width() * after.height() * 4,
                           untouched.data()))
        << "with the mouse only, the screen looks as it did";
}

TEST_F(FocusNavigatorTest, APopupTakesTheFocusWhileOpenAndGivesItBackOnClose) {
    // The focus is put on 6, not on the first control, so getting it back differs from starting
    // over.
    tabTo(6);
    fw::Node* popup = fw::Node::create();
    // Marks the popup as a scope of its own: while it is open, the keys reach only the controls
    // inside it.
    popup->setFocusScope(true);
    auto* popupMenu = fw::Menu::create();
    popupMenu->setPosition(0, 0);
    popup->addChild(popupMenu);
    addItem(popupMenu, 20, {600, 400});
    addItem(popupMenu, 21, {700, 400});
    scene->addChild(popup, 10);
    stepFrames(1);
    EXPECT_EQ(focusedTag(), 20);
    pressKey(KeyCode::Right);
    pressKey(KeyCode::Left);
    // Items 1 to 3 lie higher on the screen at y 600, but Up must not leave the popup for them.
    pressKey(KeyCode::Up);
    EXPECT_EQ(focusedTag(), 20) << "nothing beneath the popup can be reached";
    pressKey(KeyCode::Right);
    pressKey(KeyCode::Enter);
    // The popup's close begins: its controls stop, and so do the keys.
    fw::Director::getInstance()->getEventDispatcher()->setInputListenersEnabled(popup, false, true);
    // The popup is still in the scene, so the focus must not fall back to the board yet. The keys
    // are refused rather than passed to the controls beneath.
    EXPECT_EQ(focus().focusedControl(), nullptr);
    for (KeyCode key : {KeyCode::Enter, KeyCode::Left, KeyCode::B})
        EXPECT_FALSE(focus().handleKey(key));
    popup->removeFromParent();
    stepFrames(1);
    EXPECT_EQ(focusedTag(), 6) << "the screen has its focus back";
    pressKey(KeyCode::Enter);
    // Only 21 and 6 are recorded, so the Enter sent while the popup was closing pressed nothing.
    EXPECT_EQ(pressed, (std::vector<int>{21, 6}));
}

TEST_F(FocusNavigatorTest, AControlThatGoesHandsTheFocusToItsNearestNeighbour) {
    tabTo(2);
    menu->removeChildByTag(2);
    // No frame is stepped in between: the focus has already moved when it is next asked for.
    EXPECT_EQ(focusedTag(), 1) << "1 and 3 are as near: reading order";
    pressKey(KeyCode::Right);
    // With 2 gone, Right from 1 crosses the gap to 3.
    EXPECT_EQ(focusedTag(), 3);
}

}  // namespace
}  // namespace fwtest
