// The guide's steps as a new player meets them, and as a restart resumes them from the saved
// index: which panel each screen shows, the hand-overs, the guided round's set-up and the end.
#include "GuideTest.h"

#include <string>

#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "framework/base/Director.h"
#include "framework/platform/SettingsStore.h"
#include "framework/scene/Scene.h"
#include "profile/User.h"
#include "scenes/map/ChapterBetScene.h"
#include "scenes/map/GuideManager.h"
#include "scenes/play/PlayGameScene.h"

namespace fwtest {
namespace {

class GuideSequenceTest : public GuideTest {
protected:
    int savedIndex() {
        return fw::SettingsStore::getInstance()->getIntegerForKey("guideIndex", -1);
    }
};

TEST_F(GuideSequenceTest, NewPlayerGoesFromTheMapToTheGuidedRoundAndItsEnd) {
    fw::Scene* map = showPlainScreen();
    EXPECT_EQ(guide()->checkGuide(0, map), 1);
    EXPECT_EQ(shownLayoutName(), "guide_0.csb");
    EXPECT_EQ(User::guideIndex, 1);
    EXPECT_EQ(savedIndex(), 1);

    tapNext();
    EXPECT_EQ(shownLayoutName(), "guide_1.csb");
    EXPECT_EQ(User::guideIndex, 2);

    // The next press hands over to the bet scene, which shows the step after its own with one
    // card chosen.
    tapNext();
    stepSeconds(1);
    auto* bet = dynamic_cast<ChapterBetScene*>(shownOver());
    ASSERT_NE(bet, nullptr);
    EXPECT_EQ(bet->getScene(), fw::Director::getInstance()->getRunningScene());
    EXPECT_EQ(shownLayoutName(), "guide_3.csb");
    EXPECT_EQ(User::guideIndex, 4);
    EXPECT_EQ(bet->getCardCount(), 1);
    stepSeconds(2);
    keepShot(drawRunningScene(), "guide_step_3.png");

    // The next press starts the guided round: chapter 1, bet 1, one card, 10 chips.
    const int chips = User::Instance()->chips;
    tapNext();
    EXPECT_EQ(User::Instance()->chips, chips - GuideManager::kGuidedRoundChips);
    GameDataManager* engine = GameDataManager::getInstance();
    ASSERT_NE(engine->chapterData, nullptr);
    EXPECT_EQ(engine->chapterData->getSid(), 1);
    EXPECT_EQ(engine->bet, 1);
    EXPECT_EQ(engine->getCardCount(), 1);

    // The play scene takes over and holds its round for the four panels over it.
    stepSeconds(1);
    auto* play = dynamic_cast<PlayGameScene*>(shownOver());
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getScene(), fw::Director::getInstance()->getRunningScene());
    for (const char* layout : {"guide_4.csb", "guide_5.csb", "guide_6.csb", "guide_7.csb"}) {
        EXPECT_EQ(shownLayoutName(), layout);
        EXPECT_EQ(guideOverEvents, 0);
        stepSeconds(2);
        keepShot(drawRunningScene(), "guide_step_" + std::string(1, layout[6]) + ".png");
        EXPECT_EQ(engine->currentBall, nullptr) << "the round waits for the guide";
        tapNext();
    }
    EXPECT_EQ(shownPanel(), nullptr);
    EXPECT_EQ(User::guideIndex, GuideManager::kGuideOverIndex);
    EXPECT_EQ(savedIndex(), GuideManager::kGuideOverIndex);
    EXPECT_EQ(guideOverEvents, 1);
    // "guide over" let the round start: dealt in, counted down, the first ball called.
    stepSeconds(8);
    EXPECT_NE(engine->currentBall, nullptr);

    // Over: nothing shows anywhere, and every screen that asks hears "guide over" again.
    fw::Scene* later = showPlainScreen();
    EXPECT_EQ(guide()->checkGuide(0, later), 0);
    EXPECT_EQ(guide()->checkGuide(4, later), 0);
    EXPECT_EQ(guideOverEvents, 3);
    EXPECT_EQ(later->getChildrenCount(), 1u);
    for (const std::string& warning : warnings) {
        EXPECT_EQ(warning.find("uide"), std::string::npos) << warning;
        EXPECT_EQ(warning.find("arrow"), std::string::npos) << warning;
    }
}

TEST_F(GuideSequenceTest, PastTheGuideThePlaySceneStartsItsRoundAtOnce) {
    saveGuideIndex(GuideManager::kGuideOverIndex);
    GameDataManager* engine = GameDataManager::getInstance();
    engine->setChapterData(engine->chapterList.front().get());
    engine->setBet(1);
    engine->setBallNum(1);
    fw::Director::getInstance()->runWithScene(
        PlayGameScene::createScene(engine->chapterList.front().get()));
    stepSeconds(8);
    EXPECT_EQ(shownPanel(), nullptr);
    EXPECT_NE(engine->currentBall, nullptr);
}

TEST_F(GuideSequenceTest, OnlyTheStepButtonMovesOnWhileAPanelIsShown) {
    fw::Scene* map = showPlainScreen();
    ASSERT_EQ(guide()->checkGuide(0, map), 1);
    tap(fw::Vec2(20, 20));
    tap(fw::Vec2(1200, 700));
    EXPECT_EQ(shownLayoutName(), "guide_0.csb");
    EXPECT_EQ(User::guideIndex, 1);
}

struct Resume {
    int savedIndex;
    int step;            // the step the asking screen offers
    int shown;           // checkGuide's answer
    const char* layout;  // the panel shown, "" for none
    int indexAfter;
    int chipsTaken;
};

class GuideResumeTest : public GuideSequenceTest, public ::testing::WithParamInterface<Resume> {};

TEST_P(GuideResumeTest, ARestartResumesFromTheSavedIndex) {
    const Resume& resume = GetParam();
    saveGuideIndex(resume.savedIndex);
    const int chips = User::Instance()->chips;
    fw::Scene* screen = showPlainScreen();
    EXPECT_EQ(guide()->checkGuide(resume.step, screen), resume.shown);
    EXPECT_EQ(shownLayoutName(), resume.layout);
    EXPECT_EQ(User::guideIndex, resume.indexAfter);
    EXPECT_EQ(User::Instance()->chips, chips - resume.chipsTaken);
    EXPECT_EQ(guideOverEvents, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SavedIndexes, GuideResumeTest,
    ::testing::Values(
        // 2: the map hands over to the bet scene at once, which shows step 3 over itself.
        Resume{2, 0, 0, "guide_3.csb", 4, 0}, Resume{2, 2, 1, "guide_3.csb", 4, 0},
        // 4: the map starts another guided round, whose play scene shows step 4 over itself.
        Resume{4, 0, 0, "guide_4.csb", 5, GuideManager::kGuidedRoundChips},
        Resume{4, 4, 1, "guide_4.csb", 5, 0},
        // 7: the map and the bet scene show nothing; the play scene shows the last step.
        Resume{7, 0, 0, "", 7, 0}, Resume{7, 2, 0, "", 7, 0}, Resume{7, 4, 1, "guide_7.csb", 8, 0}),
    [](const ::testing::TestParamInfo<Resume>& info) {
        return "Index" + std::to_string(info.param.savedIndex) + "Step" +
               std::to_string(info.param.step);
    });

TEST_F(GuideSequenceTest, TheGuidedRoundIsPaidForEvenWithTooFewChips) {
    saveGuideIndex(4);
    User::Instance()->chips = 3;
    guide()->checkGuide(0, showPlainScreen());
    EXPECT_EQ(User::Instance()->chips, 3 - GuideManager::kGuidedRoundChips);
    EXPECT_EQ(GameDataManager::getInstance()->getCardCount(), 1);
}

TEST_F(GuideSequenceTest, RestartsDuringTheGuidedRoundChargeItOnce) {
    const int chips = User::Instance()->chips;
    for (int index = 4; index <= 6; ++index) {
        SCOPED_TRACE(index);
        saveGuideIndex(index);
        // A restart: the profile, the guide and the store are read again.
        GuideManager::destroyInstance();
        User::destroyInstance();
        fw::SettingsStore::destroyInstance();
        User::Instance();
        guide()->checkGuide(0, showPlainScreen());
        EXPECT_EQ(User::Instance()->chips, chips - GuideManager::kGuidedRoundChips);
        stepFrames(1);
    }
}

TEST_F(GuideSequenceTest, AStepWithoutAScreenShowsNothing) {
    EXPECT_EQ(guide()->checkGuide(0, nullptr), 0);
    EXPECT_EQ(User::guideIndex, 0);
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace fwtest
