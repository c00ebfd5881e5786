// Entering chapters from the dots, the marker's walk, and the marker's move after a level-up.
#include <gtest/gtest.h>

#include "MapSceneTest.h"
#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "framework/platform/SettingsStore.h"
#include "framework/scene/ParticleSystem.h"
#include "profile/User.h"
#include "scenes/map/ChooseMissionScene.h"

namespace fwtest {
namespace {

using MapEnterTest = MapSceneTest;

// Presses dots on map pages and checks where the marker stands and which chapter, if any, is
// entered. Each test sets the level and the marker's place in the User profile before openMap(),
// because the map acts on them as it opens. Dots carry tags 801 to 810 on each page, while
// fingerIndex counts across pages: dot 803 on page 3 is 2 * 10 + 3 = 23. enteredChapter() gives 0
// as long as no chapter has been entered.
TEST_F(MapEnterTest, MarkersOwnDotEntersThePagesChapterAtOnce) {
    User::Instance()->level = 30;
    User::Instance()->fingerIndex = 23;
    openMap(3);
    pressDot(803);
    EXPECT_EQ(enteredChapter(), 3) << "page 3 enters the third chapter of the list";
}

TEST_F(MapEnterTest, AnotherDotOnTheMarkersPageWalksThereThenEnters) {
    User::Instance()->level = 10;
    openMap(1);
    // Worked out before the press, from the dot's own position, so it does not depend on the walk
    // it is compared with.
    const fw::Vec2 target = map()->Map_GetDotPosition(805) + ChooseMissionScene::kMarkerOffset;
    pressDot(805);
    // The new place is stored in the profile and the settings as soon as the walk starts, not when
    // the marker arrives.
    EXPECT_EQ(User::Instance()->fingerIndex, 5);
    EXPECT_EQ(fw::SettingsStore::getInstance()->getIntegerForKey("fingerIndex"), 5);
    EXPECT_TRUE(map()->isMarkerMoving());
    pressDot(807);  // ignored while walking
    stepSeconds(1.0);
    EXPECT_EQ(markerPosition(), target);
    fw::Node* button = topBarNode(ChooseMissionScene::kMarkerButton);
    EXPECT_EQ(button->getPosition(), target);
    bool burst = false;
    for (fw::Node* child : button->getChildren())
        burst = burst || dynamic_cast<fw::ParticleSystem*>(child) != nullptr;
    EXPECT_TRUE(burst) << "the marker lands with a burst";
    stepSeconds(1.0);
    EXPECT_EQ(enteredChapter(), 0) << "the marker rests 1.12 s before the chapter opens";
    // The chapter opens between 2.0 and 2.2 s after the press, counting the walk and the rest
    // together.
    stepSeconds(0.2);
    EXPECT_EQ(enteredChapter(), 1);
    // Had the second press counted, this would be 7.
    EXPECT_EQ(User::Instance()->fingerIndex, 5);
}

TEST_F(MapEnterTest, WalkEntersTheChapterOfItsPageEvenAfterAPageTurn) {
    User::Instance()->level = 15;
    openMap(1);
    pressDot(804);
    // Turns the page while the marker is still walking; the chapter entered must be that of page
    // 1, where the walk began, not of page 2, now shown.
    press(topBarNode(ChooseMissionScene::kNextButton));
    EXPECT_EQ(map()->getMapPage(), 2);
    stepSeconds(2.2);
    EXPECT_EQ(enteredChapter(), 1);
}

TEST_F(MapEnterTest, DotOnAPageWithoutTheMarkerMovesItThereAndEntersAtOnce) {
    User::Instance()->level = 15;
    // Place 4 is on page 1, so page 2 opens without a marker. Pressing its second dot gives 10 + 2
    // = 12, with no walk to wait for.
    User::Instance()->fingerIndex = 4;
    openMap(2);
    EXPECT_FALSE(markerVisible());
    pressDot(802);
    EXPECT_EQ(User::Instance()->fingerIndex, 12);
    EXPECT_FALSE(map()->isMarkerMoving());
    EXPECT_EQ(enteredChapter(), 2);
}

TEST_F(MapEnterTest, PageTwoOpensOnlyFromLevelEleven) {
    // Dot 801 of page 2 is place 11, one beyond level 10 and just within level 11. The marker is
    // put back on place 1 for each level, so both start alike.
    for (int level : {10, 11}) {
        User::Instance()->level = level;
        User::Instance()->fingerIndex = 1;
        openMap(2);
        pressDot(801);
        EXPECT_EQ(enteredChapter(), level == 11 ? 2 : 0) << "level " << level;
    }
}

TEST_F(MapEnterTest, LevelUpOntoALaterPageTurnsToItWithTheMarkerOnItsDot) {
    User* user = User::Instance();
    user->level = 20;
    // Place 10 is the last dot of page 1 and 20 the last of page 2, so the move crosses a page.
    // The map turns the page instead of walking, puts the marker down at once and resets
    // fingerTarget to 1.
    user->fingerIndex = 10;
    user->fingerTarget = 20;
    openMap(1);
    EXPECT_EQ(map()->getMapPage(), 2);
    EXPECT_EQ(user->fingerIndex, 20);
    EXPECT_EQ(user->fingerTarget, 1);
    EXPECT_EQ(user->mapIndex, 2);
    EXPECT_TRUE(markerVisible());
    EXPECT_EQ(markerPosition(), map()->Map_GetDotPosition(810) + ChooseMissionScene::kMarkerOffset);
    EXPECT_FALSE(map()->isMarkerMoving());
    EXPECT_EQ(enteredChapter(), 0);
}

TEST_F(MapEnterTest, LevelUpOnTheShownPageWalksWithoutEntering) {
    User* user = User::Instance();
    user->level = 6;
    // Places 3 and 6 are both on page 1, so the marker walks there in sight.
    user->fingerIndex = 3;
    user->fingerTarget = 6;
    openMap(1);
    EXPECT_TRUE(map()->isMarkerMoving());
    EXPECT_EQ(user->fingerIndex, 6);
    // Long enough for a walk begun by a press to have entered its chapter, so the 0 below shows
    // that this walk only moves the marker.
    stepSeconds(2.2);
    EXPECT_EQ(markerPosition(), map()->Map_GetDotPosition(806) + ChooseMissionScene::kMarkerOffset);
    EXPECT_FALSE(map()->isMarkerMoving());
    EXPECT_EQ(enteredChapter(), 0);
}

TEST_F(MapEnterTest, NoWalkWhenTheMarkerIsAlreadyThere) {
    User* user = User::Instance();
    user->level = 6;
    user->fingerIndex = 6;
    user->fingerTarget = 6;
    openMap(1);
    EXPECT_FALSE(map()->isMarkerMoving());
    EXPECT_EQ(markerPosition(), map()->Map_GetDotPosition(806) + ChooseMissionScene::kMarkerOffset);
}

TEST_F(MapEnterTest, NoWalkWhenComingFromLoading) {
    User* user = User::Instance();
    user->level = 6;
    user->fingerIndex = 3;
    user->fingerTarget = 6;
    user->fromLoading = true;
    openMap(1);
    EXPECT_FALSE(map()->isMarkerMoving());
    // Both values stay as they were, so the move is put off and not lost.
    EXPECT_EQ(user->fingerIndex, 3);
    EXPECT_EQ(user->fingerTarget, 6);
}

TEST_F(MapEnterTest, MissingChapterEntersNothing) {
    User::Instance()->level = 70;
    User::Instance()->fingerIndex = 61;
    openMap(7);
    // The list is cut after the map has opened, so page 7 exists but its chapter does not. The
    // marker already stands on dot 801 (place 61), so the press would otherwise enter at once.
    GameDataManager::getInstance()->chapterList.resize(3);
    pressDot(801);
    EXPECT_EQ(enteredChapter(), 0);
}

}  // namespace
}  // namespace fwtest
