// The settings panel: the sound switches (saved as they change), support, exit and closing.
#include <gtest/gtest.h>

#include "MapPopupsTest.h"
#include "framework/base/RefPtr.h"
#include "framework/platform/SettingsStore.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "popups/ExitGame.h"
#include "profile/User.h"
#include "scenes/map/SettingsPopup.h"
#include "support/RecordedAudio.h"

namespace fwtest {
namespace {

// Opens the settings panel over the running scene, taps the items of its menu and checks the
// effects on the user's sound flags, the stored settings, the recorded audio and the host calls.
// Items are children of the menu, while the switch pictures are children of the panel itself, so
// the two are looked up differently. Recorded calls pile up until they are taken or cleared, so
// the tests empty them before a tap whose calls they compare.
class SettingsTest : public MapPopupsTest {
protected:
    SettingsPopup* openGrown() {
        SettingsPopup* popup = SettingsPopup::open();
        stepSeconds(0.5);
        return popup;
    }
    fw::Node* item(SettingsPopup* popup, int tag) {
        return popup->getChildByTag(SettingsPopup::kMenuTag)->getChildByTag(tag);
    }
    static std::string switchPicture(SettingsPopup* popup, int tag) {
        // A switch's picture has the tag of its switch plus a fixed offset. If it is missing or
        // shows neither frame, the result is an empty string, which fails the comparison.
        auto* picture = dynamic_cast<fw::Sprite*>(
            popup->getChildByTag(tag + SettingsPopup::kSwitchPictureOffset));
        for (const char* frame : {"btn_on.png", "btn_off.png"}) {
            if (picture != nullptr &&
                picture->isFrameDisplayed(
                    fw::SpriteFrameCache::getInstance()->findSpriteFrame(frame)))
                return frame;
        }
        return "";
    }
    static bool storedSwitch(const char* key) {
        fw::SettingsStore::destroyInstance();
        // The default is true, so a missing key reads as on. Only a false result proves by itself
        // that something was saved.
        return fw::SettingsStore::getInstance()->getBoolForKey(key, true);
    }
    static std::vector<std::string> musicCalls() {
        std::vector<std::string> calls;
        for (const fw::AudioCall& call : recordedAudioCalls()) {
            // Matches both the play and the stop calls. The record is not cleared here, unlike in
            // takeEffects().
            if (call.operation.find("BackgroundMusic") != std::string::npos)
                calls.push_back(call.operation);
        }
        return calls;
    }
};

TEST_F(SettingsTest, OpensAtTheCentreOfTheRunningSceneAndGrows) {
    SettingsPopup* popup = SettingsPopup::open();
    EXPECT_EQ(popup->getParent(), scene());
    EXPECT_EQ(popup->getPosition(), fw::Vec2(667, 375));
    // Checked before any time passes, while the panel is still at its starting size.
    EXPECT_FLOAT_EQ(popup->getScale(), 0.3f);
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);
    EXPECT_EQ(item(popup, SettingsPopup::kEffectsSwitchTag)->getPosition(), fw::Vec2(520, 330));
    EXPECT_EQ(item(popup, SettingsPopup::kMusicSwitchTag)->getPosition(), fw::Vec2(520, 228));
    EXPECT_EQ(item(popup, SettingsPopup::kEffectsSwitchTag)->getContentSize(), fw::Size(254, 77));
}

TEST_F(SettingsTest, EachSwitchFlipsItsSoundAndIsSavedAtOnce) {
    User::Instance();
    SettingsPopup* popup = openGrown();
    EXPECT_EQ(switchPicture(popup, SettingsPopup::kEffectsSwitchTag), "btn_on.png");
    takeEffects();
    tapNode(item(popup, SettingsPopup::kEffectsSwitchTag));
    // The click is heard although this tap turns effects off, so the sound must be played before
    // the flag changes.
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"click.mp3"});
    EXPECT_FALSE(User::g_effect_on);
    EXPECT_EQ(switchPicture(popup, SettingsPopup::kEffectsSwitchTag), "btn_off.png");
    EXPECT_FALSE(storedSwitch("gameEffect"));
    tapNode(item(popup, SettingsPopup::kEffectsSwitchTag));
    EXPECT_TRUE(takeEffects().empty()) << "effects were off when it was pressed";
    EXPECT_TRUE(User::g_effect_on);

    // Clears the record so that the exact list below holds only what the music switch caused.
    clearRecordedAudioCalls();
    tapNode(item(popup, SettingsPopup::kMusicSwitchTag));
    EXPECT_FALSE(User::g_music_on);
    EXPECT_EQ(switchPicture(popup, SettingsPopup::kMusicSwitchTag), "btn_off.png");
    EXPECT_EQ(musicCalls(), std::vector<std::string>{"stopBackgroundMusic"});
    // The key is spelled this way in the store. Correcting it here would read a missing key and
    // give the default, true.
    EXPECT_FALSE(storedSwitch("gameMusice"));
    clearRecordedAudioCalls();
    tapNode(item(popup, SettingsPopup::kMusicSwitchTag));
    EXPECT_TRUE(User::g_music_on);
    // Meaningful because false was stored just before, so the default cannot account for it.
    EXPECT_TRUE(storedSwitch("gameMusice"));
    const std::vector<std::string> calls = musicCalls();
    ASSERT_FALSE(calls.empty());
    // Only the last call counts, so other music calls may come before the play.
    EXPECT_EQ(calls.back(), "playBackgroundMusic");
}

TEST_F(SettingsTest, SupportAsksTheHostForAMailAndExitOpensOneExitPrompt) {
    SettingsPopup* popup = openGrown();
    takeHostCalls();
    tapNode(item(popup, SettingsPopup::kSupportTag));
    const std::vector<std::string> calls = takeHostCalls();
    ASSERT_EQ(calls.size(), 1u);
    // Only the start of the call is compared, and what follows the last bar is left open.
    EXPECT_EQ(calls[0].rfind("sendEmailBySys |Feedback From Tidewick|", 0), 0u) << calls[0];
    tapNode(item(popup, SettingsPopup::kExitTag));
    EXPECT_TRUE(ExitGame::isExistent);
    stepSeconds(0.5);
    // The flag alone cannot show how many prompts exist, so those on the scene are counted.
    int prompts = 0;
    for (fw::Node* child : scene()->getChildren())
        prompts += dynamic_cast<ExitGame*>(child) != nullptr;
    EXPECT_EQ(prompts, 1);
}

TEST_F(SettingsTest, TheCloseButtonShrinksThePanelAwayAndTouchesBelowStayBlockedUntilThen) {
    // Held by reference because closing takes the panel off the scene, and its parent is read
    // afterwards.
    fw::RefPtr<SettingsPopup> popup(openGrown());
    takeEffects();
    tapNode(item(popup, SettingsPopup::kCloseTag));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"close_menu.mp3"});
    EXPECT_TRUE(popup->isClosing());
    // A switch pressed while the panel shrinks changes nothing.
    tap(fw::Vec2(667 - 370 * 0.5f + 520 * 0.5f, 375 - 274 * 0.5f + 330 * 0.5f));
    // The tap falls at 667 - 185 + 260 = 742 across and 375 - 137 + 165 = 403 up, the place of the
    // effects switch (520, 330) with the panel at half size. Had it got through, the flag would
    // now be false.
    EXPECT_TRUE(User::g_effect_on);
    stepSeconds(0.5);
    EXPECT_EQ(popup->getParent(), nullptr);
}

}  // namespace
}  // namespace fwtest
