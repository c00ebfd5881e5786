// Daubs and bonuses on screen: the free centre's first showing, a coins cell paying once, the
// five-star prize, the first-star tip, the bonus-over popup and when it may open, the power-up
// meter filling and firing.
#include <gtest/gtest.h>

#include "PlaySceneTest.h"
#include "config/ChapterData.h"
#include "framework/base/Director.h"
#include "framework/scene/ParticleSystem.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutRoot.h"
#include "popups/PromptTip.h"
#include "popups/Shopping.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "scenes/play/BonusOverPopup.h"
#include "scenes/play/BonusStarTip.h"
#include "scenes/play/PlayGameScene.h"
#include "support/RecordedAudio.h"

namespace fwtest {
namespace {

// Puts stars, pot, end time or cell kinds into the shared chapter, user and engine state, then
// steps time or taps and checks what the play scene does about it. Chapter changes are noticed as
// the scene is stepped, not when they are written, so a step always stands between such a change
// and the popup it brings. The bonus popups are children of the play scene, while the shop opens
// on the running scene, hence the two lookups.
class BonusTest : public PlaySceneTest {
protected:
    template <class T>
    T* popup() const {
        // Returns the first direct child of that type, or null when none is open, which tests also
        // use to prove that a popup has closed.
        for (fw::Node* child : play->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    template <class T>
    T* onRunningScene() const {
        for (fw::Node* child : fw::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // Counts effects in the card's cell layer; redrawing the card removes them, so a count taken
    // after a redraw tells whether the effect was made again.
    int particlesOnCard(int card) const {
        int count = 0;
        fw::Node* cells = play->cardPlace(card)->getChildByTag(PlayGameScene::kCellLayer);
        for (fw::Node* child : cells->getChildren())
            count += dynamic_cast<fw::ParticleSystem*>(child) != nullptr;
        return count;
    }
    // A round whose bonus timer ran out with a pot of 12,000, the bonus-over popup shown, and its
    // extend button pressed by a player holding `chips`.
    void pressExtendWhenTheBonusIsOver(int chips) {
        startRound(1);
        chapter->bonusPot = 12000;
        User::Instance()->chips = chips;
        // The popup opens only while this flag is false, and opening it sets the flag. The end
        // time five seconds in the past makes the bonus count as run out.
        chapter->requestYet = false;
        chapter->bonusEndTime = static_cast<int>(StringKit::getcurrentTimeSceconds()) - 5;
        stepSeconds(1.6);
        BonusOverPopup* shown = popup<BonusOverPopup>();
        // A failed assertion leaves this helper only; the calling test carries on with its own
        // checks.
        ASSERT_NE(shown, nullptr);
        tapNode(shown->getChildren().back()->getChildByTag(BonusOverPopup::kExtend));
    }
};

TEST_F(BonusTest, FreeCentrePaysLikeADaubWhenTheCardsFirstShow) {
    const int pot = chapter->bonusPot;
    openRound(2);
    EXPECT_EQ(engine->winXp, 0);  // marks hidden while dealing
    stepSeconds(1.1);
    // Two cards, each with a free centre: 1 experience point and 50 in the pot for each, so 2 and
    // 100 in all, with one daub sound per card.
    EXPECT_EQ(engine->winXp, 2);
    EXPECT_EQ(chapter->bonusPot, pot + 100);
    EXPECT_EQ(timesPlayed("daub.mp3"), 2);
    stepSeconds(7.0);  // later redraws do not pay again
    EXPECT_EQ(engine->winXp, 2);
    EXPECT_EQ(chapter->bonusPot, pot + 100);
}

// A stored pot at the top of the range (an edited or old store) stays there.
TEST_F(BonusTest, FreeCentresOnAPotAtTheTopOfTheRangeLeaveItThere) {
    // This is the largest 32-bit signed value, so adding the 100 from two centres would overflow.
    // The pot holds still while the experience is still paid.
    chapter->bonusPot = 2147483647;
    openRound(2);
    stepSeconds(1.1);
    EXPECT_EQ(engine->winXp, 2);
    EXPECT_EQ(chapter->bonusPot, 2147483647);
}

TEST_F(BonusTest, CoinsCellPaysItsEffectOnce) {
    startRound(1);
    cell(0, 0)->kind = CellKind::kCoins;
    callNumberOf(0, 0);
    tapCell(0, 0);
    EXPECT_EQ(timesPlayed("daub_coin.mp3"), 1);
    EXPECT_EQ(particlesOnCard(0), 1);
    // Paying turns the cell into a plain one, which is why the redraw below brings neither a
    // second sound nor new particles.
    EXPECT_EQ(cell(0, 0)->kind, CellKind::kNone);
    play->updateCheckerBorder(0);
    EXPECT_EQ(timesPlayed("daub_coin.mp3"), 1);
    EXPECT_EQ(particlesOnCard(0), 0);
}

TEST_F(BonusTest, FiveStarPrizePaysThePotAndResetsTheChapter) {
    startRound(1);
    chapter->bonusStars = 5;
    chapter->bonusPot = 23456;
    // The end lies ten minutes ahead, so the bonus-over popup cannot come in place of the prize.
    chapter->bonusEndTime = static_cast<int>(StringKit::getcurrentTimeSceconds()) + 600;
    const int coins = User::Instance()->coins;
    stepSeconds(1.0);
    EXPECT_EQ(timesPlayed("bonus_get.mp3"), 1);
    EXPECT_TRUE(engine->isPaused);
    ASSERT_NE(shownPrize(), nullptr);           // over the play scene itself
    EXPECT_EQ(User::Instance()->coins, coins);  // paid when the prompt is closed
    stepSeconds(0.6);
    closePrize();
    EXPECT_EQ(User::Instance()->coins, coins + 23456);
    EXPECT_EQ(chapter->bonusStars, 0);
    EXPECT_EQ(chapter->bonusEndTime, 0);
    // The pot goes back to its default rather than to zero, unlike the stars and the end time.
    EXPECT_EQ(chapter->bonusPot, ChapterData::kDefaultBonusPot);
    EXPECT_TRUE(play->isStarPrizePending());
    EXPECT_FALSE(engine->isPaused);
}

TEST_F(BonusTest, FirstStarTipWaitsForTheCloseButton) {
    startRound(1);
    // The tip needs this flag together with a star. Showing the tip clears the flag, so it does
    // not come up again for the next star.
    engine->noBonusStar = true;
    chapter->bonusStars = 1;
    stepSeconds(1.0);
    BonusStarTip* tip = popup<BonusStarTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(engine->isPaused);
    EXPECT_FALSE(engine->noBonusStar);
    stepSeconds(0.6);
    tapNode(tip->closeButton());
    stepSeconds(0.6);
    EXPECT_EQ(popup<BonusStarTip>(), nullptr);
    EXPECT_FALSE(engine->isPaused);
}

TEST_F(BonusTest, BonusOverPopupWaitsForTheRoundAndForOtherPopups) {
    // The bonus has already run out before the round opens, so the popup is due from the start and
    // only the count-down holds it back: absent at 6 s, present at 8 s.
    chapter->requestYet = false;
    chapter->bonusEndTime = static_cast<int>(StringKit::getcurrentTimeSceconds()) - 5;
    openRound(1);
    stepSeconds(6.0);
    EXPECT_EQ(popup<BonusOverPopup>(), nullptr);  // the count-down still runs
    stepSeconds(2.0);
    EXPECT_TRUE(play->hasRoundStarted());
    EXPECT_NE(popup<BonusOverPopup>(), nullptr);
}

TEST_F(BonusTest, BonusOverPopupDoesNotOpenWhileTheRoundIsPaused) {
    startRound(1);
    // Paused before the bonus is made to run out, so that no step in between can open the popup.
    engine->pauseGame();
    chapter->requestYet = false;
    chapter->bonusEndTime = static_cast<int>(StringKit::getcurrentTimeSceconds()) - 5;
    stepSeconds(2.0);
    EXPECT_EQ(popup<BonusOverPopup>(), nullptr);
    engine->resumeGame();
    // The waiting popup is not lost: it opens within a second of the round resuming.
    stepSeconds(1.0);
    BonusOverPopup* shown = popup<BonusOverPopup>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(chapter->requestYet);
    stepSeconds(0.6);
    tapNode(shown->getChildren().back()->getChildByTag(BonusOverPopup::kLetEnd));
    stepSeconds(0.6);
    EXPECT_EQ(popup<BonusOverPopup>(), nullptr);
    EXPECT_FALSE(engine->isPaused);
    // Letting the bonus end clears the end time to 0, so no expired time is left behind.
    EXPECT_EQ(chapter->bonusEndTime, 0);
}

TEST_F(BonusTest, BonusOverExtensionCostsAThousandthOfThePotInChips) {
    pressExtendWhenTheBonusIsOver(100);
    // A pot of 12,000 costs 12 chips, which takes 100 down to 88.
    EXPECT_EQ(User::Instance()->chips, 88);
    EXPECT_GT(chapter->bonusEndTime, StringKit::getcurrentTimeSceconds() + 3500);
}

TEST_F(BonusTest, BonusOverExtensionWithTooFewChipsOpensTheShop) {
    // One chip short of the price of 12: nothing is taken, and the bonus-over popup stays open
    // beneath the shop.
    pressExtendWhenTheBonusIsOver(11);
    EXPECT_EQ(User::Instance()->chips, 11);
    EXPECT_NE(onRunningScene<Shopping>(), nullptr);
    EXPECT_NE(popup<BonusOverPopup>(), nullptr);
}

TEST_F(BonusTest, ThreeDaubsFillTheMeterAndItFiresOnce) {
    // Five of power-up 2 and no other kind in stock, so the round has to pick it as the current
    // one.
    User::Instance()->props = {{2, 5}};
    startRound(1);
    ASSERT_EQ(engine->currentProp, 2);
    for (int position : {0, 1, 2}) {
        callNumberOf(0, position);
        tapCell(0, position);
        // Gives the meter's fill animation time to run before the next daub; the third one reaches
        // the end and fires.
        stepSeconds(1.0);
    }
    EXPECT_EQ(timesPlayed("powerup_charge.mp3"), 3);
    // The fill animation ended at 100 % and used the power-up by itself.
    EXPECT_TRUE(play->isCoolingDown());
    // One use takes the stock from 5 to 4. The tap below lands on a disabled button during the
    // cool-down, so the stock stays at 4 and the use sound is not played again.
    EXPECT_EQ(User::Instance()->getProp(2), 4);
    auto* button = static_cast<fw::ui::Button*>(play->child(PlayGameScene::kPowerUpButton));
    EXPECT_FALSE(button->isEnabled());
    tapNode(button);
    EXPECT_EQ(User::Instance()->getProp(2), 4);
    EXPECT_EQ(timesPlayed("powerup_use.mp3"), 1);
}

}  // namespace
}  // namespace fwtest
