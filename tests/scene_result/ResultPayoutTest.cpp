// The result screen's set-up: the payout credited before any animation, the labels, the exits
// with their settlement, the scene's transition, and the host's operation results.
#include <gtest/gtest.h>

#include "ResultSceneTest.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/platform/SettingsStore.h"
#include "framework/scene/Scene.h"
#include "framework/scene/SceneInPieces.h"
#include "framework/scene/TransitionFadeTR.h"
#include "profile/User.h"
#include "scenes/map/ChooseMissionScene.h"
#include "scenes/map/GuideManager.h"
#include "shell/OperationResult.h"
#include "support/RecordingHost.h"

namespace {

using ResultPayoutTest = ResultSceneTest;

bool holdsMap(const fw::Node* node) {
    if (dynamic_cast<const ChooseMissionScene*>(node) != nullptr) return true;
    for (const fw::Node* child : node->getChildren()) {
        if (holdsMap(child)) return true;
    }
    return false;
}

// Chapter 3: bets 55, 110, 165, 220, 275; rows 1/1/1/1 chips and 30/60/120/300 coins per bet.
TEST_F(ResultPayoutTest, ThePayoutIsCreditedBeforeAnyAnimation) {
    finishRound(3, 2, {2, 3});
    engine->winXp = 40;
    engine->winChips = 10;
    engine->winBoxes = 1;
    User* user = User::Instance();
    const int chips = user->chips, coins = user->coins;
    showResult();
    EXPECT_EQ(user->chips, chips + 10 + 110 * 1 + 110 * 1);
    EXPECT_EQ(user->coins, coins + 110 * 60 + 110 * 120);
    EXPECT_EQ(user->levelProcess, 40);
    EXPECT_EQ(panelText(43), "5");
    EXPECT_EQ(engine->bingoCount, 5);
    // The top bar still shows the profile as it was; the panel counts up from 0 in one second.
    EXPECT_EQ(topBarText(28), "100");
    stepSeconds(1.0);
    EXPECT_EQ(panelText(46), "230");
    EXPECT_EQ(panelText(47), "19,800");
    EXPECT_EQ(panelText(49), "1");
    EXPECT_EQ(panelText(50), "40");
    EXPECT_EQ(panelText(97), "6");
    EXPECT_EQ(panelText(95), "1,300");
    EXPECT_EQ(engine->winBoxes, 1);  // boxes wait for their animation
}

TEST_F(ResultPayoutTest, LeavingAtOncePaysTheBoxesAndPiecesAndSavesThemWithTheChapter) {
    finishRound(1, 2, {0, 0});
    engine->winBoxes = 2;
    engine->winPuzzles = 2;
    User* user = User::Instance();
    const int chips = user->chips, coins = user->coins;
    showResult();
    layer->backChapterBetScene(nullptr);
    EXPECT_GT(user->chips + user->coins, chips + coins + 2 * 5 - 1);
    EXPECT_EQ(chapter->puzzleCount, 2);
    EXPECT_EQ(engine->ballNum, 0);  // the round is cleared
    const std::vector<int> pieces = chapter->foundPieces;
    stepSeconds(ResultScene::kTransitionSeconds + 0.1);
    // A restart: a new engine reads the chapter back from the store.
    GameDataManager::destroyInstance();
    ChapterData* reloaded = GameDataManager::getInstance()->chapterList[0];
    EXPECT_EQ(reloaded->puzzleCount, 2);
    EXPECT_EQ(reloaded->foundPieces, pieces);
}

TEST_F(ResultPayoutTest, ABoxWhosePrizeIsOnScreenIsPaidOnLeaving) {
    finishRound(1, 2, {0, 0});
    engine->winBoxes = 1;
    User* user = User::Instance();
    const int chips = user->chips, coins = user->coins;
    showResult();
    stepSeconds(3.0);  // the box is open, its prize drawn and shown, not yet paid
    ASSERT_EQ(engine->winBoxes, 0);
    ASSERT_EQ(user->chips + user->coins, chips + coins);
    layer->backMainScene(nullptr);
    const int wonChips = user->chips - chips, wonCoins = user->coins - coins;
    EXPECT_TRUE((wonChips >= 5 && wonChips <= 10 && wonCoins == 0) ||
                (wonCoins >= 800 && wonCoins <= 1800 && wonChips == 0))
        << wonChips << " chips, " << wonCoins << " coins";
    stepSeconds(6.0);
    EXPECT_EQ(user->chips - chips, wonChips) << "paid once";
    EXPECT_EQ(user->coins - coins, wonCoins);
}

TEST_F(ResultPayoutTest, LevelUpsLeftBehindByAnEarlyExitAreAnnouncedAndPaidOnTheMap) {
    User::Instance()->guideIndex = GuideManager::kGuideOverIndex;  // a player past the guide
    finishRound(1, 1, {0});
    engine->winXp = 250;  // level 1 to 3
    User* user = User::Instance();
    showResult();
    ASSERT_EQ(user->levelUpPending, 2);
    const int chips = user->chips;
    layer->backMainScene(nullptr);
    std::vector<int> paid;
    for (int frame = 0; frame < 60 * 12 && paid.size() < 2; ++frame) {
        stepFrames(1);
        if (user->chips - chips != (paid.empty() ? 0 : paid.back()))
            paid.push_back(user->chips - chips);
    }
    EXPECT_TRUE(holdsMap(fw::Director::getInstance()->getRunningScene())) << "on the map";
    EXPECT_EQ(paid, (std::vector<int>{30, 30 + 40}));
    EXPECT_EQ(user->levelUpPending, 0);
}

TEST_F(ResultPayoutTest, LeavingAfterTheAnimationsPaysNothingMore) {
    finishRound(1, 2, {1, 0});
    engine->winBoxes = 1;
    engine->winPuzzles = 1;
    showResult();
    // One bingo pays chips and coins: a phase of 2.5 s each before the box and the piece.
    stepSeconds(1.7 + 2.5 + 2.5 + 6.5 + 2.0);
    ASSERT_TRUE(layer->rewardsSettled);
    const User* user = User::Instance();
    const int chips = user->chips, coins = user->coins;
    EXPECT_EQ(chapter->puzzleCount, 1);
    layer->backMainScene(nullptr);
    EXPECT_EQ(user->chips, chips);
    EXPECT_EQ(user->coins, coins);
    EXPECT_EQ(chapter->puzzleCount, 1);
}

// A piece in flight when the player leaves is not laid a second time during the transition.
TEST_F(ResultPayoutTest, AnimationsUnderWayPayNothingAfterLeaving) {
    finishRound(1, 2, {0, 0});
    engine->winPuzzles = 1;
    showResult();
    stepSeconds(1.7 + 0.5);  // the piece flies; it lands after one second
    layer->backChapterBetScene(nullptr);
    EXPECT_EQ(chapter->puzzleCount, 1);
    stepSeconds(1.0);
    EXPECT_EQ(chapter->puzzleCount, 1);
}

// Built a piece a step, the screen pays nothing until it is handed over to be shown, and a
// screen built and let go pays nothing at all; the one shown pays as the screen built at once.
TEST_F(ResultPayoutTest, AScreenBuiltInPiecesPaysOnlyWhenItIsShown) {
    finishRound(3, 2, {2, 3});
    User* user = User::Instance();
    const int chips = user->chips, coins = user->coins;
    for (bool shown : {false, true}) {
        std::unique_ptr<fw::SceneInPieces> pieces = ResultScene::createInPieces();
        int steps = 0;
        while (pieces->step())
            ++steps;
        EXPECT_GT(steps, 10) << "one font, layout or text a step";
        EXPECT_EQ(user->chips, chips);
        EXPECT_EQ(user->coins, coins);
        if (!shown) continue;
        fw::Scene* scene = pieces->finish();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(user->chips, chips + 110 * 1 + 110 * 1);
        EXPECT_EQ(user->coins, coins + 110 * 60 + 110 * 120);
        runScene(scene);
        stepSeconds(0.6);
    }
    EXPECT_EQ(engine->bingoCount, 5);
}

TEST_F(ResultPayoutTest, TheSceneComesInBehindTheTiledFade) {
    finishRound(1, 1, {1});
    fw::Scene* scene = ResultScene::createScene();
    EXPECT_NE(dynamic_cast<fw::TransitionFadeTR*>(scene), nullptr);
    runScene(scene);
    stepSeconds(0.6);
    fw::Scene* running = fw::Director::getInstance()->getRunningScene();
    ASSERT_EQ(running->getChildrenCount(), 1u);
    fw::Node* grid = running->getChildren().front();
    ASSERT_EQ(grid->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<ResultScene*>(grid->getChildren().front()), nullptr);
}

TEST_F(ResultPayoutTest, HostResultsRefreshOrCacheAsTheyAsk) {
    fwtest::RecordingHost host;
    finishRound(1, 1, {0});
    showResult();
    host.takeCalls();
    OperationResult notRewarded{OperationResult::kRewardVideo, OperationResult::kVideoNotRewarded,
                                1};
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("new_data_back",
                                                                           &notRewarded);
    const std::vector<std::string> calls = host.takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls.front().find("CacheVideoAds"), std::string::npos);
    User::Instance()->addChips(500, "test");
    OperationResult purchase{OperationResult::kPurchase, 3, 1};
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("new_data_back",
                                                                           &purchase);
    stepSeconds(1.0);
    EXPECT_EQ(topBarText(28), "600");
}

}  // namespace
