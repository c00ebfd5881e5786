// The options panel: opened from the settings panel, both options off on a fresh profile, each
// switch flipping its own option and saving it at once under its own key.
#include <gtest/gtest.h>

#include "MapPopupsTest.h"
#include "framework/platform/SettingsStore.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "profile/User.h"
#include "scenes/map/OptionsPopup.h"
#include "scenes/map/SettingsPopup.h"

namespace fwtest {
namespace {

// Reaches the options panel by tapping through the settings panel, then checks each switch in
// three places: the user's field, the picture on the button and the stored value. One test flips
// the switches and reads the store after the taps. The other writes the store first, has the user
// load it again and then opens the panel.
class OptionsTest : public MapPopupsTest {
protected:
    OptionsPopup* openFromSettings() {
        SettingsPopup* settings = SettingsPopup::open();
        stepSeconds(0.5);
        tapNode(settings->getChildByTag(SettingsPopup::kMenuTag)
                    ->getChildByTag(SettingsPopup::kOptionsTag));
        stepSeconds(0.6);
        auto* options = dynamic_cast<OptionsPopup*>(scene()->getChildren().back());
        // An ASSERT cannot be used in a function that returns a value, so callers must check the
        // pointer themselves.
        EXPECT_NE(options, nullptr) << "the options panel lies over the settings panel";
        return options;
    }
    static bool showsOn(OptionsPopup* popup, int tag) {
        // False means any picture other than the "on" one, not necessarily the "off" one.
        return popup->getButton(tag)->getRendererNormal()->isFrameDisplayed(
            fw::SpriteFrameCache::getInstance()->findSpriteFrame("btn_on.png"));
    }
    static bool stored(const char* key) {
        // Dropping the store makes the next line read through a new one, so a value held only by
        // the old object is not seen. Store pointers fetched earlier are no longer valid after
        // this call.
        fw::SettingsStore::destroyInstance();
        // A key that was never written also reads as false.
        return fw::SettingsStore::getInstance()->getBoolForKey(key, false);
    }
};

TEST_F(OptionsTest, EachSwitchFlipsItsOwnOptionAndIsSavedAtOnce) {
    User* user = User::Instance();
    OptionsPopup* popup = openFromSettings();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(user->numbersOnDaubs);
    EXPECT_FALSE(user->boldMarks);
    EXPECT_FALSE(showsOn(popup, OptionsPopup::kNumbersOnDaubsTag));

    tapNode(popup->getButton(OptionsPopup::kNumbersOnDaubsTag));
    EXPECT_TRUE(user->numbersOnDaubs);
    EXPECT_FALSE(user->boldMarks);
    EXPECT_TRUE(showsOn(popup, OptionsPopup::kNumbersOnDaubsTag));
    EXPECT_TRUE(stored("numbersOnDaubs"));
    EXPECT_FALSE(stored("boldMarks"));

    tapNode(popup->getButton(OptionsPopup::kBoldMarksTag));
    // Turning the first option off while the second stays on shows that neither save overwrites
    // the other.
    tapNode(popup->getButton(OptionsPopup::kNumbersOnDaubsTag));
    EXPECT_FALSE(stored("numbersOnDaubs"));
    EXPECT_TRUE(stored("boldMarks"));
    EXPECT_TRUE(showsOn(popup, OptionsPopup::kBoldMarksTag));
}

TEST_F(OptionsTest, ASavedOptionIsReadBackAndShownOnTheNextOpening) {
    fw::SettingsStore::getInstance()->setBoolForKey("boldMarks", true);
    // Writing to the store does not by itself change the user's fields, so they are loaded again
    // before the panel opens.
    User::Instance()->initUserData();
    OptionsPopup* popup = openFromSettings();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(showsOn(popup, OptionsPopup::kBoldMarksTag));
    EXPECT_FALSE(showsOn(popup, OptionsPopup::kNumbersOnDaubsTag));
    tapNode(popup->getButton(OptionsPopup::kCloseTag));
    stepSeconds(0.6);
    EXPECT_EQ(dynamic_cast<OptionsPopup*>(scene()->getChildren().back()), nullptr);
}

}  // namespace
}  // namespace fwtest
