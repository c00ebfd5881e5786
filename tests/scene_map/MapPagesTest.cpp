// Pages, arrows and dots: which page opens, turning pages, the dots unlocked by the level and the
// level labels they carry.
#include <gtest/gtest.h>

#include "MapSceneTest.h"
#include "framework/platform/SettingsStore.h"
#include "framework/scene/Label.h"
#include "framework/ui/Button.h"
#include "profile/User.h"
#include "scenes/map/ChooseMissionScene.h"
#include "widgets/TopBar.h"

namespace fwtest {
namespace {

using MapPagesTest = MapSceneTest;

// Opens the map through the fixture and checks what it shows for a page and a player. A test that
// depends on the player writes the level or finger index into the shared User before openMap, so
// the scene is built with those values. Pages are then turned by tapping the arrows or by calling
// the switch handlers directly. Those handlers also write the page back to User and to the
// settings store, which one test reads as well.
fw::ui::Button* asButton(fw::Node* node) {
    return dynamic_cast<fw::ui::Button*>(node);
}

TEST_F(MapPagesTest, OpensOnTheAskedPageWithItsArrows) {
    struct Case {
        int page;
        bool previous, next;
    };
    // Only the two end pages lose an arrow: page 1 has nothing before it and page 7 nothing after
    // it.
    for (const Case& c : {Case{1, false, true}, Case{4, true, true}, Case{7, true, false}}) {
        openMap(c.page);
        EXPECT_EQ(map()->getMapPage(), c.page);
        ASSERT_NE(map()->getPageNode(), nullptr);
        EXPECT_EQ(map()->getPageNode()->getTag(), ChooseMissionScene::kPageTag);
        EXPECT_EQ(topBarNode(ChooseMissionScene::kPreviousButton)->isVisible(), c.previous);
        EXPECT_EQ(topBarNode(ChooseMissionScene::kNextButton)->isVisible(), c.next);
    }
}

TEST_F(MapPagesTest, PageOutsideTheMapBuildsNoPage) {
    // 0 and 8 sit just outside the range 1 to 7. The scene still opens, with no page node and its
    // page number at 1.
    for (int page : {0, 8, -3}) {
        openMap(page);
        EXPECT_EQ(map()->getPageNode(), nullptr);
        EXPECT_EQ(map()->getMapPage(), 1);
    }
}

TEST_F(MapPagesTest, ArrowsTurnPagesSaveThePageAndStopAtTheEnds) {
    openMap(1);
    press(topBarNode(ChooseMissionScene::kNextButton));
    EXPECT_EQ(map()->getMapPage(), 2);
    EXPECT_EQ(User::Instance()->mapIndex, 2);
    EXPECT_EQ(fw::SettingsStore::getInstance()->getIntegerForKey("mapIndex"), 2);
    fw::Node* background = topBarNode(TopBar::kBackground);
    EXPECT_EQ(background->getChildrenCount(), 1u) << "the old page is gone";
    EXPECT_TRUE(topBarNode(ChooseMissionScene::kPreviousButton)->isVisible());
    press(topBarNode(ChooseMissionScene::kPreviousButton));
    EXPECT_EQ(map()->getMapPage(), 1);
    EXPECT_FALSE(topBarNode(ChooseMissionScene::kPreviousButton)->isVisible());
    // The arrow is hidden by now, so the handler is called directly to reach the lower bound.
    map()->Map_SwitchLeft(nullptr);
    EXPECT_EQ(map()->getMapPage(), 1);
    // Two arrow presses and the direct call make three clicks, so the sound plays even when no
    // page turns.
    EXPECT_EQ(effectsPlayed("click.mp3"), 3);
    // Six turns lead from page 1 to page 7; the last two must change nothing.
    for (int turn = 0; turn < 8; ++turn)
        map()->Map_SwitchRight(nullptr);
    EXPECT_EQ(map()->getMapPage(), 7);
    EXPECT_EQ(User::Instance()->mapIndex, 7);
}

TEST_F(MapPagesTest, DotsCarryTheirLevelsAndUnlockWithThePlayersLevel) {
    struct Case {
        int level, page;
        int lastUnlocked;  // dot tag, 800 for none
    };
    // Page 2 starts at level 11, so level 10 opens none of its dots and level 11 opens just the
    // first, 801.
    for (const Case& c : {Case{10, 1, 810}, Case{10, 2, 800}, Case{11, 2, 801}, Case{1, 1, 801},
                          Case{70, 7, 810}}) {
        User::Instance()->level = c.level;
        openMap(c.page);
        for (int tag = 801; tag <= 810; ++tag) {
            auto* button = asButton(dot(tag));
            ASSERT_NE(button, nullptr) << tag;
            const bool unlocked = tag <= c.lastUnlocked;
            EXPECT_EQ(button->isEnabled(), unlocked) << "level " << c.level << " dot " << tag;
            auto* label = dynamic_cast<fw::Label*>(button->getChildByTag(700 + tag - 800));
            ASSERT_NE(label, nullptr);
            // Ten levels to a page: dot 803 on page 2 carries (2 - 1) * 10 + 3 = 13.
            EXPECT_EQ(label->getString(), std::to_string((c.page - 1) * 10 + tag - 800));
            EXPECT_EQ(label->getOutlineColor(),
                      unlocked ? fw::Color4B(150, 52, 7, 255) : fw::Color4B(64, 64, 64, 255));
            EXPECT_EQ(label->getFontSize(), 43);
            EXPECT_EQ(label->getPosition(), tag == 801 ? fw::Vec2(42, 26) : fw::Vec2(45, 26));
        }
    }
}

TEST_F(MapPagesTest, LockedDotTakesNoPress) {
    User::Instance()->level = 10;
    openMap(2);
    // This dot is level 11, one above the player's level.
    pressDot(801);
    stepSeconds(3);
    EXPECT_EQ(enteredChapter(), 0);
    EXPECT_EQ(User::Instance()->fingerIndex, 1);
}

TEST_F(MapPagesTest, MarkerShowsOnlyOnItsPageAboveItsDot) {
    // 13 is the third dot of page 2, hence tag 803 below.
    User::Instance()->fingerIndex = 13;
    openMap(1);
    EXPECT_FALSE(markerVisible());
    map()->Map_SwitchRight(nullptr);
    EXPECT_TRUE(markerVisible());
    EXPECT_EQ(markerPosition(), map()->Map_GetDotPosition(803) + ChooseMissionScene::kMarkerOffset);
    // A tag that no dot has gives the zero vector.
    EXPECT_EQ(map()->Map_GetDotPosition(899), fw::Vec2());
}

}  // namespace
}  // namespace fwtest
