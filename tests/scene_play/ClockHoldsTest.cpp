// The round clock under overlapping holds on screen: a tip and a prize opened during the
// count-down, and a prize opened during a celebration, keep the clock stopped until the last
// one closes; the clock then runs from where it stood, never below zero.
#include <gtest/gtest.h>

#include "PlaySceneTest.h"
#include "config/ChapterData.h"
#include "framework/base/Director.h"
#include "framework/scene/Scene.h"
#include "profile/StringKit.h"
#include "scenes/play/BonusStarTip.h"
#include "scenes/play/PlayGameScene.h"

namespace fwtest {
namespace {

class ClockHoldsTest : public PlaySceneTest {
protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        chapter->bonusEndTime = static_cast<int>(StringKit::getcurrentTimeSceconds()) + 3600;
    }
    BonusStarTip* tip() const {
        for (fw::Node* child : play->getChildren())
            if (auto* found = dynamic_cast<BonusStarTip*>(child)) return found;
        return nullptr;
    }
    // The clock runs: a second later it shows a second less.
    void expectRunningFrom(int seconds) {
        EXPECT_FALSE(engine->isPaused);
        EXPECT_EQ(remainingSeconds(), seconds);
        stepSeconds(1.0);
        EXPECT_EQ(remainingSeconds(), seconds - 1);
    }
};

TEST_F(ClockHoldsTest, ATipOpenedDuringTheCountDownKeepsTheWholeRound) {
    chapter->bonusStars = 1;
    openRound(1);
    engine->noBonusStar = true;
    stepSeconds(kUntilRoundStarts + 5);
    ASSERT_NE(tip(), nullptr);
    EXPECT_TRUE(play->hasRoundStarted());
    EXPECT_TRUE(engine->isPaused);
    EXPECT_EQ(remainingSeconds(), 60);
    tapNode(tip()->closeButton());
    stepSeconds(0.6);
    EXPECT_EQ(tip(), nullptr);
    expectRunningFrom(60);
}

TEST_F(ClockHoldsTest, APrizeOpenedDuringACelebrationOutlastsIt) {
    startRound(1);
    markDaubed(0, {0, 1, 2, 3, 4});
    tapBingo(0);
    const int seconds = remainingSeconds();
    chapter->bonusStars = 5;
    stepSeconds(1.0);  // the prize opens while the celebration still runs
    ASSERT_NE(shownPrize(), nullptr);
    stepSeconds(4.0);  // the celebration ended meanwhile
    EXPECT_TRUE(engine->isPaused);
    EXPECT_EQ(remainingSeconds(), seconds);
    closePrize();
    expectRunningFrom(seconds);
}

TEST_F(ClockHoldsTest, AClockRunOutUnderAPopupEndsAtZero) {
    startRound(1);
    engine->gameEndTime = StringKit::getcurrentTimeSceconds() + 2;
    chapter->bonusStars = 5;
    stepSeconds(1.0);
    ASSERT_NE(shownPrize(), nullptr);
    const int left = remainingSeconds();
    EXPECT_GT(left, 0);
    stepSeconds(10.0);
    EXPECT_EQ(remainingSeconds(), left);
    closePrize();
    stepSeconds(3.0);
    EXPECT_TRUE(engine->isPaused);  // the round is over
    EXPECT_EQ(remainingSeconds(), 0);
    EXPECT_GE(engine->gameEndTime, 0);
}

}  // namespace
}  // namespace fwtest
