// The script commands of the play screen: start-round sets the round up without charging and
// enters the play screen; autoplay plays it; bad arguments stop the run as unrunnable lines.
#include <gtest/gtest.h>

#include "PlaySceneTest.h"
#include "desktop/PlayScriptCommands.h"
#include "desktop/RoundAutoplayer.h"
#include "desktop/ScriptRunner.h"
#include "framework/resources/SpriteFrameCache.h"
#include "profile/User.h"
#include "scenes/play/PlayGameScene.h"

namespace fwtest {
namespace {

using tidewick::host::PlayScriptCommands;
using tidewick::host::RoundAutoplayer;
using tidewick::host::ScriptRunner;

class PlayScriptCommandsTest : public PlaySceneTest {
protected:
    int run(const std::string& script) {
        runScene(fw::Scene::create());
        runner =
            std::make_unique<ScriptRunner>(tidewick::host::ScriptHooks{}, dataDirectory().path());
        PlayScriptCommands::registerWith(*runner);
        return runner->run(script);
    }
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(PlayScriptCommandsTest, StartRoundDealsWithoutChargingAndEntersThePlayScreen) {
    const int chips = User::Instance()->chips;
    EXPECT_EQ(run("start-round 2 3 4\nwait 1"), ScriptRunner::kPassed);
    EXPECT_EQ(engine->chapterData.get(), engine->chapterList[1].get());
    EXPECT_EQ(engine->bet, 3);
    EXPECT_EQ(engine->getCardCount(), 4);
    EXPECT_EQ(User::Instance()->chips, chips);
    EXPECT_NE(RoundAutoplayer::findPlayLayer(), nullptr);
}

// Started from the result scene of an earlier round, the round begins with nothing claimed, and
// the result scene, gone meanwhile, leaves the play screen's frames (shown only later in the
// round) in place.
TEST_F(PlayScriptCommandsTest, StartRoundFromTheResultSceneStartsACleanRound) {
    ASSERT_EQ(run("start-round 1 1 2\nautoplay 300 over\nwait 2\nstart-round 1 1 2\nwait 1"),
              ScriptRunner::kPassed);
    ASSERT_NE(RoundAutoplayer::findPlayLayer(), nullptr);
    for (const char* frame : {"blackout.png", "no_powerups.png", "bingo3_pressed.png"})
        EXPECT_NE(fw::SpriteFrameCache::getInstance()->findSpriteFrame(frame), nullptr) << frame;
    for (int card = 0; card < engine->getCardCount(); ++card)
        EXPECT_EQ(engine->checkerBingos[card], 0) << card;
    EXPECT_EQ(engine->bingoCount, 0);
    EXPECT_EQ(runner->run("autoplay 20 over"), ScriptRunner::kPassed);
    EXPECT_NE(RoundAutoplayer::findPlayLayer(), nullptr) << "the round runs on";
}

// The clock ran out while nobody played: autoplay declines the time offer and the round ends,
// unless the script stops at the offer to answer it.
TEST_F(PlayScriptCommandsTest, AutoplayDeclinesTheTimeOfferUnlessItStopsThere) {
    ASSERT_EQ(run("start-round 1 1 1\nwait 72\nautoplay 5 offer"), ScriptRunner::kPassed);
    ASSERT_NE(RoundAutoplayer::findPlayLayer(), nullptr) << "stopped at the offer";
    const int coins = User::Instance()->coins;
    EXPECT_EQ(runner->run("autoplay 10 over"), ScriptRunner::kPassed);
    EXPECT_EQ(RoundAutoplayer::findPlayLayer(), nullptr);
    EXPECT_EQ(User::Instance()->coins, coins) << "no time bought";
}

TEST_F(PlayScriptCommandsTest, AutoplayStopsAtTheMomentAsked) {
    EXPECT_EQ(run("start-round 1 1 1\nautoplay 120 powerup"), ScriptRunner::kPassed);
    ASSERT_NE(RoundAutoplayer::findPlayLayer(), nullptr);
    EXPECT_TRUE(RoundAutoplayer::findPlayLayer()->isCoolingDown());
}

TEST_F(PlayScriptCommandsTest, BadArgumentsAreUnrunnableLines) {
    for (const char* line : {"start-round 13 1 2", "start-round 1 1 7", "start-round 1 0 2",
                             "start-round 1 1", "autoplay", "autoplay soon", "autoplay 5 never"}) {
        EXPECT_EQ(run(line), ScriptRunner::kLineNotRunnable) << line;
    }
}

}  // namespace
}  // namespace fwtest
