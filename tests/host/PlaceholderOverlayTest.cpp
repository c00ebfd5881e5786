// The desktop's stand-in for an ad or a video covers the scene, takes every touch, and ends on
// time even when the scene changes under it.
#include "desktop/PlaceholderOverlay.h"

#include <gtest/gtest.h>

#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/scene/Scene.h"
#include "support/FrameworkTest.h"

namespace {

using tidewick::host::PlaceholderOverlay;

class PlaceholderOverlayTest : public fwtest::FrameworkTest {
protected:
    // The scene gets a listener of its own that counts touches, so a touch the overlay lets
    // through shows up as a number.
    void SetUp() override {
        FrameworkTest::SetUp();
        scene = fw::Scene::create();
        runScene(scene);
        auto* listener = fw::EventListenerTouchOneByOne::create();
        // The count is above zero once raised, so this always claims the touch.
        listener->onTouchBegan = [this](fw::Touch*, fw::Event*) { return ++sceneTouches > 0; };
        fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener, scene);
    }
    fw::Scene* scene = nullptr;
    int sceneTouches = 0;
};

TEST_F(PlaceholderOverlayTest, CoversTheSceneTakesTouchesAndEndsOnTime) {
    int ended = 0;
    PlaceholderOverlay::show("Reward video", 3.0f, [&] { ++ended; });
    // The overlay hangs in the running scene as an ordinary child.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    tap({100, 100});
    EXPECT_EQ(sceneTouches, 0);
    // The two steps end on either side of the three seconds, so rounding in the frame times cannot
    // decide the result.
    stepSeconds(2.9);
    EXPECT_EQ(ended, 0);
    stepSeconds(0.2);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // With the overlay gone, the same tap now reaches the scene.
    tap({100, 100});
    EXPECT_EQ(sceneTouches, 1);
}

TEST_F(PlaceholderOverlayTest, EndsEvenWhenTheSceneIsReplaced) {
    int ended = 0;
    PlaceholderOverlay::show("Advertisement", 1.0f, [&] { ++ended; });
    // The overlay was shown in the old scene, so its end must not depend on that scene staying on
    // stage.
    fw::Director::getInstance()->replaceScene(fw::Scene::create());
    stepSeconds(1.1);
    EXPECT_EQ(ended, 1);
}

}  // namespace
