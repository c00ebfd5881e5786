// The scripted player plays a two-card round on screen from the deal-in to its end through taps
// alone: it daubs, claims bingos and uses power-ups, and never pays a penalty.
#include <gtest/gtest.h>

#include "PlaySceneTest.h"
#include "desktop/RoundAutoplayer.h"
#include "framework/base/FrameStepper.h"
#include "profile/User.h"
#include "scenes/play/PlayGameScene.h"

namespace fwtest {
namespace {

using tidewick::host::RoundAutoplayer;

class AutoplayTest : public PlaySceneTest {};

TEST_F(AutoplayTest, PlaysATwoCardRoundToTheEnd) {
    openRound(2);
    const int stock = User::Instance()->getProp();
    fw::FrameStepper stepper;
    RoundAutoplayer player(stepper);
    EXPECT_GT(player.play(300, RoundAutoplayer::Moment::kTimeOffer), 20);
    const int daubed = [this] {
        int count = 0;
        for (int i = 0; i < engine->ballNum; ++i)
            count += engine->checkerBalls[i]->isDaubed;
        return count;
    }();
    EXPECT_GT(daubed, 20);
    EXPECT_GT(engine->checkerBingos[0] + engine->checkerBingos[1], 0);
    EXPECT_LT(User::Instance()->getProp(), stock);  // power-ups were used
    EXPECT_EQ(timesPlayed("bad_daub.mp3"), 0);
    EXPECT_EQ(timesPlayed("bad_bingo.mp3"), 0);
    EXPECT_TRUE(engine->isPaused);  // the round is over: an offer, or the results coming
}

}  // namespace
}  // namespace fwtest
