// The special bonus panel: the first period starting at first start, the countdown and its text,
// readiness at exactly four hours, the collection and the new period, the waiting texts, and
// the re-evaluation on return to the foreground.
#include <gtest/gtest.h>

#include "MapAreaTest.h"
#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/platform/SettingsStore.h"
#include "framework/scene/Layer.h"
#include "framework/scene/Scene.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "scenes/map/SpecialBonusPanel.h"
#include "support/RecordedAudio.h"
#include "widgets/TopBar.h"

namespace fwtest {
namespace {

// Puts the special bonus panel on stage with the top bar it writes to and checks both sides: the
// panel's state and seconds left, and the bar's nodes, found by tag. A test first sets
// specialBonusTime, the start of the current period, then calls open(), which shows the state that
// time leads to. From there stepSeconds drives the ticks, and now() reads the clock in whole
// seconds so that expected times can be worked out from it.
class SpecialBonusPanelTest : public MapAreaTest {
protected:
    // A map-like layer with the top bar and the panel on stage.
    void open() {
        fw::Scene* scene = fw::Scene::create();
        fw::Layer* map = fw::Layer::create();
        scene->addChild(map);
        // The bar comes before the panel because the panel is created with the bar's layout and
        // shows its countdown there.
        TopBar* bar = TopBar::create(TopBar::Place::Map);
        topBar = bar->layout();
        // A failure here leaves only open(), with panel still null.
        ASSERT_NE(topBar, nullptr);
        map->addChild(bar);
        panel = SpecialBonusPanel::create(topBar, [bar] { bar->refresh(); });
        map->addChild(panel);
        runScene(scene);
    }
    static int now() { return static_cast<int>(StringKit::getcurrentTimeSceconds()); }
    std::string timerText() { return textOf(topBar->getChildByTag(58)); }
    bool collectShown() { return topBar->getChildByTag(21)->isVisible(); }

    fw::Node* topBar = nullptr;
    SpecialBonusPanel* panel = nullptr;
};

TEST_F(SpecialBonusPanelTest, FirstStartBeginsAFullPeriodInsteadOfAGiftAtOnce) {
    open();
    EXPECT_EQ(User::Instance()->specialBonusTime, now());
    // The default of -1 can't equal the current time, so a start that was never saved fails here.
    EXPECT_DOUBLE_EQ(fw::SettingsStore::getInstance()->getDoubleForKey("specialBonusTime", -1),
                     now());
    EXPECT_EQ(panel->bonusState, SpecialBonusPanel::kCounting);
    EXPECT_EQ(panel->bonusRemaining, 14400);
    EXPECT_FALSE(collectShown());
    EXPECT_TRUE(topBar->getChildByTag(22)->isVisible());
    EXPECT_EQ(timerText(), "04:00:00");
}

TEST_F(SpecialBonusPanelTest, TheGiftIsReadyExactlyFourHoursAfterTheLastCollection) {
    // Four hours are 4 * 3600 = 14400 seconds, so nothing is left and the boundary itself already
    // counts as ready.
    User::Instance()->specialBonusTime = now() - 14400;
    open();
    EXPECT_EQ(panel->bonusState, SpecialBonusPanel::kReady);
    EXPECT_EQ(panel->bonusRemaining, 0);
    EXPECT_TRUE(collectShown());
    EXPECT_FALSE(topBar->getChildByTag(22)->isVisible());
    EXPECT_FALSE(topBar->getChildByTag(58)->isVisible());
}

TEST_F(SpecialBonusPanelTest, TheCountdownReadsHoursMinutesSecondsAndEndsReady) {
    // Leaves 3661 seconds, that is 3600 + 60 + 1, so each field of the text shows a one.
    User::Instance()->specialBonusTime = now() - 14400 + 3661;
    open();
    EXPECT_EQ(timerText(), "01:01:01");
    stepSeconds(1.0);
    EXPECT_EQ(timerText(), "01:01:00");
    // Changed under the open panel: the next ticks must take up the new start time, which leaves
    // two seconds, instead of counting on from 01:01:00.
    User::Instance()->specialBonusTime = now() - 14400 + 2;  // collected again elsewhere
    stepSeconds(2.0);
    EXPECT_EQ(panel->bonusState, SpecialBonusPanel::kReady);
    EXPECT_TRUE(collectShown());
    EXPECT_EQ(timerText(), "");
}

TEST_F(SpecialBonusPanelTest, TheCountdownShowsTheTimeLeftByTheClockWhateverTicksWereMissed) {
    User::Instance()->specialBonusTime = now() - 14400 + 3661;
    open();
    panel->pause();  // held, as loading holds the first map's timers
    // With the second after resume, 4.5 seconds pass, so at least four whole ones are gone. A
    // countdown that took one off per tick would still show about 3660 left.
    stepSeconds(3.5);
    panel->resume();
    stepSeconds(1.0);
    const int left = User::Instance()->specialBonusTime + 14400 - now();
    EXPECT_EQ(timerText(), StringKit::getTimeStringHHMMSS(left));
    EXPECT_LE(left, 3661 - 4);
}

TEST_F(SpecialBonusPanelTest, CollectingPaysThirtyChipsAndStartsANewPeriod) {
    // Overdue by 5600 seconds. The surplus isn't credited to the next period, which starts at the
    // full 14400.
    User::Instance()->specialBonusTime = now() - 20000;
    open();
    // Drops the sounds made while opening, so that the first recorded call below belongs to the
    // press.
    clearRecordedAudioCalls();
    press(topBar->getChildByTag(21));
    // The 30 chips come on top of the 100 the player starts with; the store keeps the same total
    // under "gems".
    EXPECT_EQ(User::Instance()->chips, 130);
    EXPECT_EQ(fw::SettingsStore::getInstance()->getIntegerForKey("gems", 0), 130);
    EXPECT_EQ(User::Instance()->specialBonusTime, now());
    EXPECT_EQ(panel->bonusState, SpecialBonusPanel::kCounting);
    EXPECT_EQ(panel->bonusRemaining, 14400);
    ASSERT_FALSE(recordedAudioCalls().empty());
    EXPECT_EQ(recordedAudioCalls()[0].arguments.at(0), "collect_now.mp3");
    EXPECT_FALSE(collectShown());
    EXPECT_EQ(timerText(), "");  // until the next tick
    stepSeconds(1.0);
    EXPECT_EQ(timerText(), "03:59:59");
    EXPECT_EQ(textOf(topBar->getChildByTag(28)), "130");  // counted up in one second
}

TEST_F(SpecialBonusPanelTest, WaitingCyclesItsTextsAndGivesUpAfterTwelveTicks) {
    open();
    panel->SpecBonus_SetState(SpecialBonusPanel::kWaiting);
    // The first tick already shows two dots, and the single dot comes last. Spaces pad each text
    // to eleven characters.
    const char* texts[] = {"loading..  ", "loading... ", "loading....", "loading.   "};
    for (const char* text : texts) {
        stepSeconds(1.0);
        EXPECT_EQ(timerText(), text);
    }
    // With the four ticks of the loop this makes thirteen, enough to be past the twelve.
    stepSeconds(9.0);
    EXPECT_EQ(panel->bonusState, SpecialBonusPanel::kGaveUp);
    EXPECT_EQ(timerText(), "");
    EXPECT_FALSE(collectShown());
}

TEST_F(SpecialBonusPanelTest, ReturningToTheForegroundReevaluatesFromTheClock) {
    open();
    // The product, 14.4 billion, doesn't fit in 32 bits, hence the LL. No frame is stepped after
    // the jump, so the change to ready can come only from the event and not from a tick.
    fw::Clock::advanceMicros(14400LL * 1000000);
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        "applicationWillEnterForeground");
    EXPECT_EQ(panel->bonusState, SpecialBonusPanel::kReady);
    EXPECT_TRUE(collectShown());
}

}  // namespace
}  // namespace fwtest
