// The round's flow on screen: deal-in and count-down, next ball and its penalty, wrong taps, the
// clock's warnings, the end of the round with its one offer of more time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaySceneTest.h"
#include "config/ChapterData.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Text.h"
#include "popups/Shopping.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "scenes/map/GuideManager.h"
#include "scenes/play/PlayGameScene.h"
#include "scenes/play/TimeOfferPopup.h"
#include "scenes/result/ResultLabels.h"
#include "scenes/result/ResultScene.h"
#include "support/RecordedAudio.h"
#include "widgets/TopBar.h"

namespace fwtest {
namespace {

// Drives rounds on the play screen and checks what taps and passing seconds do to the ball, the
// clock, the sounds, the coins and the screen shown. A test opens or starts a round through the
// base fixture, sets up its case by writing straight to the engine (the current ball, a cell's
// number, the end time), then taps nodes and steps time. Results are compared with values read
// just before the action, so the order of reading, tapping and stepping matters. The guided round
// at the end is released by an event instead of by time alone.
class RoundFlowTest : public PlaySceneTest {
protected:
    // A number no shown card holds, as the current ball.
    void callNumberOnNoCard() {
        // Takes the lowest number missing from all dealt cells. If all 75 were dealt, the loop
        // would run out and leave the current ball as it was.
        for (int number = 1; number <= 75; ++number) {
            bool onCard = false;
            for (int i = 0; i < engine->ballNum; ++i)
                onCard = onCard || engine->checkerBalls[i]->number == number;
            if (onCard) continue;
            // Columns hold fifteen numbers each and count from 0: 15 gives 14 / 15 = 0, 16 gives
            // 1, 75 gives 4.
            engine->currentBall = BingoBall::create((number - 1) / 15, number);
            return;
        }
    }
    TimeOfferPopup* timeOffer() const {
        // Looks only at direct children of the play screen; null means no offer is up, which the
        // tests use as a result in itself.
        for (fw::Node* child : play->getChildren())
            if (auto* offer = dynamic_cast<TimeOfferPopup*>(child)) return offer;
        return nullptr;
    }
    // Lets the clock run out and the round-over text play.
    void runOutOfTime() {
        // Overwrites whatever time was left, bought time included, so a second call in the same
        // test runs out just as the first did.
        engine->gameEndTime = StringKit::getcurrentTimeSceconds() + 1;
        stepSeconds(2.2);
        stepSeconds(2.1);
    }
    void pressOffer(int tag) {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_NE(timeOffer(), nullptr);
        tapNode(timeOffer()->getChildren().back()->getChildByTag(tag));
    }
    // The coins the result screen on show counts in its top bar, "" when none is shown.
    std::string resultCoins() const {
        // The result screen is looked for among all nodes collected under the running scene, so it
        // is found at whatever depth it lies.
        std::vector<fw::Node*> shown;
        fw::Node::collectInDrawOrder(fw::Director::getInstance()->getRunningScene(), shown);
        for (fw::Node* node : shown) {
            if (auto* result = dynamic_cast<ResultScene*>(node))
                return ResultLabels::text(result->topBar->part(TopBar::kCoins));
        }
        return "";
    }
};

TEST_F(RoundFlowTest, CountDownThenClockAndFirstBall) {
    openRound(2);
    EXPECT_TRUE(engine->isPaused);
    EXPECT_FALSE(play->child(PlayGameScene::kClockText)->isVisible());
    // The checks fall 3, 4, 8 and 9.1 seconds after opening: cover still up, count-down sound
    // played, round running with a ball, and then ball and clock visible.
    stepSeconds(3.0);
    EXPECT_NE(play->layoutRoot()->getChildByTag(PlayGameScene::kStartCover), nullptr);
    stepSeconds(1.0);
    EXPECT_EQ(timesPlayed("321go.mp3"), 1);
    stepSeconds(4.0);
    EXPECT_TRUE(play->hasRoundStarted());
    EXPECT_FALSE(engine->isPaused);
    EXPECT_EQ(play->layoutRoot()->getChildByTag(PlayGameScene::kStartCover), nullptr);
    ASSERT_TRUE(engine->currentBall);
    stepSeconds(1.1);
    EXPECT_TRUE(play->child(PlayGameScene::kBallSprite)->isVisible());
    EXPECT_TRUE(play->child(PlayGameScene::kClockText)->isVisible());
}

TEST_F(RoundFlowTest, NextWithTheBallOpenCostsThreeSecondsAndCallsNothing) {
    startRound(1);
    stepSeconds(1.0);
    callNumberOf(0, 0);
    BingoBall* before = engine->currentBall.get();
    const int seconds = remainingSeconds();
    tapNext();
    // The same pointer means the ball was kept: a refused Next must not replace it.
    EXPECT_EQ(engine->currentBall.get(), before);
    EXPECT_EQ(remainingSeconds(), seconds - 3);
    EXPECT_EQ(timesPlayed("bad_daub.mp3"), 1);
}

TEST_F(RoundFlowTest, NextWithTheBallOnNoCardCallsANewBallFreely) {
    startRound(1);
    stepSeconds(1.0);
    callNumberOnNoCard();
    BingoBall* before = engine->currentBall.get();
    const int seconds = remainingSeconds();
    tapNext();
    EXPECT_NE(engine->currentBall.get(), before);
    EXPECT_EQ(remainingSeconds(), seconds);
    EXPECT_EQ(timesPlayed("click.mp3"), 1);
    EXPECT_EQ(timesPlayed("next_ball.mp3"), 1);
}

TEST_F(RoundFlowTest, SameNumberOnTwoCardsHoldsTheBallUntilBothAreDaubed) {
    startRound(2);
    stepSeconds(1.0);
    // Two dealt cards need not share a number, so the match is forced before the ball takes that
    // number.
    cell(1, 0)->number = cell(0, 0)->number;
    callNumberOf(0, 0);
    BingoBall* ball = engine->currentBall.get();
    tapCell(0, 0);
    EXPECT_TRUE(cell(0, 0)->isDaubed);
    EXPECT_EQ(engine->currentBall.get(), ball);
    const int seconds = remainingSeconds();
    // One card still holds the number undaubed, so the ball counts as open and Next costs its
    // three seconds.
    tapNext();
    EXPECT_EQ(remainingSeconds(), seconds - 3);
    tapCell(1, 0);
    EXPECT_NE(engine->currentBall.get(), ball);
}

TEST_F(RoundFlowTest, WrongTapCostsTimeOnlyWhileTheBallIsOpen) {
    startRound(1);
    stepSeconds(1.0);
    callNumberOf(0, 0);
    int seconds = remainingSeconds();
    tapCell(0, 1);
    EXPECT_EQ(remainingSeconds(), seconds - 3);
    EXPECT_EQ(timesPlayed("bad_daub.mp3"), 1);
    EXPECT_FALSE(cell(0, 1)->isWrong);  // shown once, then cleared

    callNumberOnNoCard();
    // Read again, because the first wrong tap has already taken three seconds off.
    seconds = remainingSeconds();
    tapCell(0, 1);
    EXPECT_EQ(remainingSeconds(), seconds);
    EXPECT_EQ(timesPlayed("daub_wrong.mp3"), 1);
}

TEST_F(RoundFlowTest, FifteenSecondWarningStopsWhenTimeComesBackAndPlaysAgain) {
    startRound(1);
    // With 17 seconds left, one second later 16 remain and nothing sounds; two more leave 14 and
    // the warning has played once.
    engine->gameEndTime = StringKit::getcurrentTimeSceconds() + 17;
    stepSeconds(1.0);
    EXPECT_EQ(timesPlayed("last15.mp3"), 0);
    stepSeconds(2.0);
    EXPECT_EQ(timesPlayed("last15.mp3"), 1);
    stepSeconds(1.0);
    EXPECT_EQ(timesPlayed("last15.mp3"), 1);
    // About 13 seconds left become 23, back above the limit, which stops the sound and arms it
    // again. One second and then ten more leave about 12, hence the second warning.
    engine->gameEndTime += 10;
    stepSeconds(1.0);
    const auto calls = recordedAudioCalls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const fw::AudioCall& c) { return c.operation == "stopEffect"; }));
    stepSeconds(10.0);
    EXPECT_EQ(timesPlayed("last15.mp3"), 2);
}

TEST_F(RoundFlowTest, TimeOfferWithTooFewCoinsKeepsThemAndTheOffer) {
    startRound(1);
    // One coin short of the 1000 that ten seconds cost in the next test.
    User::Instance()->coins = 999;
    runOutOfTime();
    ASSERT_NE(timeOffer(), nullptr);
    EXPECT_TRUE(play->wasTimeOfferShown());
    pressOffer(TimeOfferPopup::kTenSeconds);
    EXPECT_EQ(User::Instance()->coins, 999);
    EXPECT_NE(timeOffer(), nullptr);
    bool shopOpen = false;
    // The shop is laid over the running scene, so it is searched for there and not among the play
    // screen's children.
    for (fw::Node* child : fw::Director::getInstance()->getRunningScene()->getChildren())
        shopOpen = shopOpen || dynamic_cast<Shopping*>(child) != nullptr;
    EXPECT_TRUE(shopOpen);
    EXPECT_TRUE(engine->isPaused);
}

TEST_F(RoundFlowTest, TimeOfferBuysTenSecondsThenTheSecondTimeOutEndsTheRound) {
    startRound(1);
    User::Instance()->coins = 1000;
    runOutOfTime();
    pressOffer(TimeOfferPopup::kTenSeconds);
    EXPECT_EQ(User::Instance()->coins, 0);
    // The bought time counts from the purchase: exactly ten seconds remain, with nothing lost to
    // the time that passed after the clock ran out.
    EXPECT_EQ(remainingSeconds(), 10);
    stepSeconds(0.6);
    EXPECT_EQ(timeOffer(), nullptr);
    // Play stays paused after the offer closes until the ready-go has been heard; only then does
    // the clock matter again.
    stepSeconds(2.6);
    EXPECT_FALSE(engine->isPaused);
    EXPECT_EQ(timesPlayed("ready_go.mp3"), 1);

    runOutOfTime();
    EXPECT_EQ(timeOffer(), nullptr);
    stepFrames(2);
    EXPECT_TRUE(playScreenGone());
    // The result screen built ahead at the first time-out was let go with the time bought: the
    // one shown was built at the round's real end, and counts the coins paid for the time.
    stepSeconds(1.5);
    EXPECT_EQ(resultCoins(), "0");
}

TEST_F(RoundFlowTest, NoThanksGoesToTheResults) {
    startRound(1);
    runOutOfTime();
    // Coins bought in the shop while the offer is up: the result screen, built from the round's
    // end, shows the coins as they are when it is shown.
    User::Instance()->coins = 4321;
    pressOffer(TimeOfferPopup::kNoThanks);
    stepFrames(2);
    EXPECT_TRUE(playScreenGone());
    stepSeconds(1.5);
    EXPECT_EQ(resultCoins(), "4,321");
}

TEST_F(RoundFlowTest, PagesTurnWithMoreThanTwoCards) {
    startRound(3);
    EXPECT_TRUE(play->child(PlayGameScene::kPageButton)->isVisible());
    // Two cards go to a page, so three cards make two pages. The second holds the third card
    // alone, which is why its second place is hidden.
    tapNode(play->child(PlayGameScene::kPageButton));
    EXPECT_EQ(play->shownPage(), 2);
    EXPECT_EQ(engine->currentPage, 2);
    EXPECT_EQ(static_cast<fw::ui::Text*>(play->child(PlayGameScene::kPageText))->getString(),
              "2/2");
    EXPECT_FALSE(play->cardPlace(1)->isVisible());
    // Pressing on the last page wraps round to the first.
    tapNode(play->child(PlayGameScene::kPageButton));
    EXPECT_EQ(play->shownPage(), 1);
}

}  // namespace
}  // namespace fwtest

namespace fwtest {
namespace {

class GuidedRoundTest : public PlaySceneTest {};

TEST_F(GuidedRoundTest, TheGuideHoldsTheStartUntilItIsOver) {
    User::Instance()->guideIndex = 4;  // the guided first round
    openRound(1);
    // Longer than the eight seconds after which an unguided round has started in the count-down
    // test, so a start by time alone would show here.
    stepSeconds(9.0);
    EXPECT_FALSE(play->hasRoundStarted());
    EXPECT_TRUE(play->areMarksHidden());
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        GuideManager::kEventGuideOver);
    stepSeconds(kUntilRoundStarts);
    EXPECT_TRUE(play->hasRoundStarted());
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        GuideManager::kEventGuideOver);  // heard once only
    // A second count-down set off by the repeated event would raise the count of its sound above
    // one.
    stepSeconds(1.0);
    EXPECT_EQ(timesPlayed("321go.mp3"), 1);
}

}  // namespace
}  // namespace fwtest
