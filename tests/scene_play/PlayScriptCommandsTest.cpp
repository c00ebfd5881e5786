// The script commands of the play screen: start-round sets the round up without charging and
// enters the play screen; autoplay plays it; bad arguments stop the run as unrunnable lines.
#include <gtest/gtest.h>

#include "PlaySceneTest.h"
#include "desktop/PlayScriptCommands.h"
#include "desktop/RoundAutoplayer.h"
#include "desktop/ScriptRunner.h"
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
