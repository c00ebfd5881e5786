// Sounds through the bridge honour the player's switches: background music keeps the first
// file, effects answer their id or 0 when off, preloading follows the effects switch.
#include <gtest/gtest.h>

#include "ShellTest.h"
#include "profile/User.h"
#include "shell/CFunctionalManager.h"
#include "support/RecordedAudio.h"

namespace {

using fw::AudioCall;
using Calls = std::vector<AudioCall>;

// Drives the sound calls of CFunctionalManager under both positions of the player's switches and
// compares the audio calls recorded by the silent backend. The switches are static members of
// User, so the fixture saves them before a test and puts them back afterwards.
class SoundsTest : public fwtest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        _music = User::g_music_on;
        _effects = User::g_effect_on;
    }
    // Without this a test that turns a switch off would leave it off for the next one.
    void TearDown() override {
        User::g_music_on = _music;
        User::g_effect_on = _effects;
        ShellTest::TearDown();
    }

    CFunctionalManager* sounds() { return CFunctionalManager::getInstance(); }

private:
    bool _music = true;
    bool _effects = true;
};

TEST_F(SoundsTest, BackgroundMusicKeepsTheFirstFileWhileItPlays) {
    User::g_music_on = true;
    sounds()->playBackGround("background.mp3");
    sounds()->playBackGround("other.mp3");
    // The second request names another file yet adds no call, so the whole record is one entry.
    EXPECT_EQ(fwtest::recordedAudioCalls(),
              (Calls{{"playBackgroundMusic", {"background.mp3", "true"}}}));
}

TEST_F(SoundsTest, MusicOffStopsAndReleasesTheMusic) {
    User::g_music_on = true;
    sounds()->playBackGround("background.mp3");
    User::g_music_on = false;
    sounds()->playBackGround("background.mp3");
    // Switching back on and asking for a different file shows that the stop also forgot the first
    // one: had it still been held, "other.mp3" would have been ignored as in the test above.
    User::g_music_on = true;
    sounds()->playBackGround("other.mp3");
    EXPECT_EQ(fwtest::recordedAudioCalls(),
              (Calls{{"playBackgroundMusic", {"background.mp3", "true"}},
                     {"stopBackgroundMusic", {"true"}},
                     {"playBackgroundMusic", {"other.mp3", "true"}}}));
}

TEST_F(SoundsTest, EffectsPlayOnceAtFullGainAndAnswerTheirId) {
    User::g_effect_on = true;
    const unsigned id = sounds()->playEffectSound("click.mp3");
    // Zero is the answer when effects are off, so a played effect must have another id for callers
    // to tell the two apart.
    EXPECT_NE(id, 0u);
    sounds()->stopEffectSound(id);
    const Calls calls = fwtest::recordedAudioCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], (AudioCall{"playEffect", {"click.mp3", "false", "1", "0", "1"}}));
    EXPECT_EQ(calls[1], (AudioCall{"stopEffect", {std::to_string(id)}}));
}

TEST_F(SoundsTest, EffectsOffPlayNothingAndAnswerZero) {
    User::g_effect_on = false;
    EXPECT_EQ(sounds()->playEffectSound("click.mp3"), 0u);
    sounds()->preloadEffect("click.mp3");
    sounds()->preloadBackgroundMusic("background.mp3");
    // Only the music preload reaches the backend: the effects switch blocks playing and preloading
    // effects but has no say over music.
    EXPECT_EQ(fwtest::recordedAudioCalls(),
              (Calls{{"preloadBackgroundMusic", {"background.mp3"}}}));
}

TEST_F(SoundsTest, EffectsOnArePreloaded) {
    User::g_effect_on = true;
    sounds()->preloadEffect("click.mp3");
    EXPECT_EQ(fwtest::recordedAudioCalls(), (Calls{{"preloadEffect", {"click.mp3"}}}));
}

}  // namespace
