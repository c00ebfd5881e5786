// Menus: hit tests under rotation, scale and anchor, swallowing, selection and disabled items.
#include <gtest/gtest.h>

#include <vector>

#include "RenderTest.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/scene/Layer.h"
#include "framework/scene/Menu.h"
#include "framework/scene/MenuItemImage.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"

namespace fwtest {
namespace {

// Sends touches to a menu lying over a layer that claims whatever reaches it, and reads the
// outcome from two records: the tags of the items activated, and the number of touches that got
// through to the layer. A touch the menu claims leaves that number unchanged; one it ignores
// raises it. The fixture builds the scene but does not run it, so each test adds its items, calls
// runScene and only then sends touches. The callbacks write into the fixture.
class MenuTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        scene = fw::Scene::create();
        // A layer under the menu that claims every touch it hears.
        fw::Layer* below = fw::Layer::create();
        auto* listener = fw::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](fw::Touch*, fw::Event*) {
            ++touchesBelow;
            return true;
        };
        // Priority follows the scene graph: the menu is added after this layer, lies above it and
        // so hears a touch first.
        fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener, below);
        scene->addChild(below);
        menu = fw::Menu::create();
        // At the origin, the positions of the items are also their positions on the screen.
        menu->setPosition(0, 0);
        scene->addChild(menu);
    }

    // A transparent 100 x 40 item at (400, 300) calling back into `activated`.
    fw::MenuItem* addItem(int tag) {
        fw::MenuItem* item = fw::MenuItem::create([this](fw::Ref* sender) {
            // The cast holds because the sender is the item that was activated.
            activated.push_back(static_cast<fw::MenuItem*>(sender)->getTag());
        });
        item->setContentSize(fw::Size(100, 40));
        item->setPosition(400, 300);
        item->setTag(tag);
        menu->addChild(item);
        return item;
    }

    fw::Scene* scene = nullptr;
    fw::Menu* menu = nullptr;
    std::vector<int> activated;
    int touchesBelow = 0;
};

TEST_F(MenuTest, HitTestFollowsRotationScaleAndAnchorAndSwallowsWhatItClaims) {
    struct Case {
        const char* what;
        float rotation, scale;
        fw::Vec2 anchor;
        fw::Vec2 inside, outside;
    };
    // The plain item covers x 350..450 and y 280..320; at twice the scale, x 300..500 and y
    // 260..340. Turned a quarter it is 40 wide and 100 high. In the last case it measures 50 x 20
    // and turns clockwise about its lower left corner, so it hangs down from (400, 300) over x
    // 400..420 and y 250..300.
    const Case cases[] = {
        {"plain", 0, 1, {0.5f, 0.5f}, {445, 315}, {455, 300}},
        {"anchor lower left", 0, 1, {0, 0}, {495, 335}, {395, 300}},
        {"scaled twice", 0, 2, {0.5f, 0.5f}, {495, 335}, {400, 345}},
        {"turned a quarter", 90, 1, {0.5f, 0.5f}, {400, 345}, {445, 300}},
        {"turned and scaled", 90, 0.5f, {0, 0}, {415, 255}, {425, 270}},
    };
    fw::MenuItem* item = addItem(7);
    runScene(scene);
    for (const Case& c : cases) {
        item->setRotation(c.rotation);
        item->setScale(c.scale);
        item->setAnchorPoint(c.anchor);
        // One item is used for all the cases, so both records start afresh in each. They are not
        // cleared between the two taps: after the miss the list still holds just the entry from
        // the hit.
        activated.clear();
        touchesBelow = 0;
        tap(c.inside);
        EXPECT_EQ(activated, std::vector<int>{7}) << c.what;
        EXPECT_EQ(touchesBelow, 0) << c.what << ": the menu swallowed the touch";
        tap(c.outside);
        EXPECT_EQ(activated.size(), 1u) << c.what;
        EXPECT_EQ(touchesBelow, 1) << c.what << ": a miss goes on to the layer below";
    }
}

TEST_F(MenuTest, ReleasingOffTheItemOrOnADisabledOneActivatesNothing) {
    fw::MenuItem* item = addItem(3);
    runScene(scene);
    // The touch begins on the item, so the menu claims it, and only the release happens elsewhere.
    touchBegin({400, 300});
    touchMove({600, 600});
    touchEnd({600, 600});
    stepFrames(1);
    EXPECT_TRUE(activated.empty());
    EXPECT_FALSE(item->isSelected());
    item->setEnabled(false);
    tap({400, 300});
    EXPECT_TRUE(activated.empty());
    // The first touch went to the menu and left the count at 0, so this 1 comes from the tap on
    // the disabled item.
    EXPECT_EQ(touchesBelow, 1) << "a disabled item does not claim the touch";
    menu->setVisible(false);
    // The item is enabled again so that the hidden menu is the only reason for the silence.
    item->setEnabled(true);
    tap({400, 300});
    EXPECT_TRUE(activated.empty()) << "a hidden menu hears nothing";
}

TEST_F(MenuTest, TopmostItemWinsAndTheCallbackGetsIt) {
    // Both items cover the same rectangle, so the tap hits both, yet exactly one callback may run.
    addItem(1);
    fw::MenuItem* top = addItem(2);
    top->setLocalZOrder(5);
    runScene(scene);
    tap({400, 300});
    EXPECT_EQ(activated, std::vector<int>{2});
}

TEST_F(MenuTest, SpriteItemShowsItsSelectedPictureWhilePressed) {
    // Three distinct colours let a single pixel at the centre tell which picture is shown.
    writePicture("normal.png", 80, 30, {0x1b, 0x8a, 0x9a, 255});
    writePicture("pressed.png", 80, 30, {0xee, 0x6c, 0x4d, 255});
    writePicture("off.png", 80, 30, {90, 90, 90, 255});
    fw::MenuItemImage* item =
        fw::MenuItemImage::create("normal.png", "pressed.png", "off.png", [](fw::Ref*) {});
    item->setPosition(200, 200);
    menu->addChild(item);
    runScene(scene);
    EXPECT_EQ(item->getContentSize(), fw::Size(80, 30));
    EXPECT_TRUE(near(pixelAt(drawRunningScene(), 200, 200), {0x1b, 0x8a, 0x9a, 255}));
    touchBegin({200, 200});
    stepFrames(1);
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(near(pixelAt(drawRunningScene(), 200, 200), {0xee, 0x6c, 0x4d, 255}));
    // The touch is released before the item is disabled, so the last picture is that of a disabled
    // item which is not pressed.
    touchEnd({200, 200});
    stepFrames(1);
    item->setEnabled(false);
    EXPECT_TRUE(near(pixelAt(drawRunningScene(), 200, 200), {90, 90, 90, 255}));
}

}  // namespace
}  // namespace fwtest
