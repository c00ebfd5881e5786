// The scripted player plays a two-card round on screen from the deal-in to its end through taps
// alone: it daubs, claims bingos and uses power-ups, and never pays a penalty; and from the
// deal-in to the results no picture is decoded on the main thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PlaySceneTest.h"
#include "desktop/RoundAutoplayer.h"
#include "framework/base/Director.h"
#include "framework/base/FrameStepper.h"
#include "framework/resources/ResourcePreload.h"
#include "framework/resources/TextureCache.h"
#include "profile/User.h"
#include "scenes/play/PlayGameScene.h"
#include "scenes/result/ResultScene.h"
#include "shell/Navigator.h"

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

// The play screen decodes ahead what it shows later, the result screen's pictures included; the
// preloads finish as they are made here, so that only a picture missing from them is counted.
TEST_F(AutoplayTest, NoPictureIsDecodedOnTheMainThreadFromTheDealInToTheResults) {
    fw::ResourcePreload::setDecodeBeforeGoingOn(true);
    openRound(6);
    fw::ResourcePreload::setDecodeBeforeGoingOn(false);
    auto* cache = fw::TextureCache::getInstance();
    const size_t decodedToStart = cache->getDecodeCount();
    fw::FrameStepper stepper;
    RoundAutoplayer player(stepper);
    player.play(600, RoundAutoplayer::Moment::kRoundOver);
    EXPECT_GT(engine->checkerBingos[0], 0);  // the first bingo's celebration came
    Navigator::showResult();
    stepper.stepFrames(120);
    std::vector<fw::Node*> shown;
    fw::Node::collectInDrawOrder(fw::Director::getInstance()->getRunningScene(), shown);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](fw::Node* node) {
        return dynamic_cast<ResultScene*>(node) != nullptr;
    }));
    EXPECT_EQ(cache->getDecodeCount(), decodedToStart);
}

}  // namespace
}  // namespace fwtest
