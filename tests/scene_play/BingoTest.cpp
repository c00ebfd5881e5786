// Claims and their celebration, and what a complete card takes: nothing new costs time, two
// patterns in one claim, the celebration's place, the fourth bingo of the only card ending the
// round with time left.
#include <gtest/gtest.h>

#include "PlaySceneTest.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/LayerColor.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "scenes/play/BingoCelebration.h"
#include "scenes/play/PlayGameScene.h"

namespace fwtest {
namespace {

// Sets up cards by writing cells or bingo counts straight into the engine, claims by tapping, and
// checks the count, the clock, the sounds and the celebration. A successful claim pauses the round
// while a celebration hangs on the play scene, so tests that go on afterwards first step 2.1 s to
// let it finish. Cells are numbered row by row from 0 to 24.
class BingoTest : public PlaySceneTest {
protected:
    // Looks among the play scene's direct children; null means that no celebration is showing.
    BingoCelebration* celebration() const {
        for (fw::Node* child : play->getChildren())
            if (auto* shown = dynamic_cast<BingoCelebration*>(child)) return shown;
        return nullptr;
    }
    bool bingoButtonShows(int card, const std::string& frame) const {
        auto* button = static_cast<fw::ui::Button*>(
            play->cardPlace(card)->getChildByTag(PlayGameScene::kBingoButton));
        return button->getRendererNormal()->isFrameDisplayed(
            fw::SpriteFrameCache::getInstance()->findSpriteFrame(frame));
    }
    // The banner picture the celebration shows.
    std::string bannerOf(const BingoCelebration& shown) const {
        // Depends on child order: the animation is the celebration's last child, and the banner is
        // the animation's last child.
        fw::Node* animation = shown.getChildren().back();
        return animation->getChildren().back()->describePicture();
    }
};

TEST_F(BingoTest, ClaimWithNothingNewCostsThreeSeconds) {
    startRound(1);
    const int seconds = remainingSeconds();
    tapBingo(0);
    EXPECT_EQ(remainingSeconds(), seconds - 3);
    EXPECT_EQ(timesPlayed("bad_bingo.mp3"), 1);
    EXPECT_EQ(engine->checkerBingos[0], 0);
    EXPECT_TRUE(bingoButtonShows(0, "bingo.png"));
    EXPECT_EQ(celebration(), nullptr);
}

TEST_F(BingoTest, TwoPatternsInOneClaimCelebrateTheNewCount) {
    startRound(1);
    // Nine cells make two patterns because cell 0 belongs to both.
    markDaubed(0, {0, 1, 2, 3, 4, 5, 10, 15, 20});  // the top row and the left column
    tapBingo(0);
    EXPECT_EQ(engine->checkerBingos[0], 2);
    EXPECT_EQ(timesPlayed("bingo2.mp3"), 1);
    ASSERT_NE(celebration(), nullptr);
    EXPECT_TRUE(bannerOf(*celebration()).ends_with("/bingo_ani_bg_2.png"));
    EXPECT_TRUE(engine->isPaused);
    EXPECT_TRUE(bingoButtonShows(0, "bingo3.png"));
    // Read while the round is paused, so the later comparison covers the whole celebration.
    const int seconds = remainingSeconds();
    stepSeconds(2.1);
    EXPECT_EQ(celebration(), nullptr);
    EXPECT_FALSE(engine->isPaused);
    EXPECT_EQ(remainingSeconds(), seconds);  // the celebration costs no round time
}

TEST_F(BingoTest, CelebrationCoversTheClaimedCardsPlace) {
    startRound(2);
    for (int card : {0, 1}) {
        markDaubed(card, {0, 1, 2, 3, 4});
        tapBingo(card);
        ASSERT_NE(celebration(), nullptr);
        auto* shade = static_cast<fw::LayerColor*>(celebration()->getChildren().front());
        EXPECT_FLOAT_EQ(shade->getPositionX(), card == 0 ? 45 : 650);
        EXPECT_FLOAT_EQ(celebration()->getChildren().back()->getPositionX(), card == 0 ? 286 : 890);
        // The first card's celebration must be gone before the second claim, or the lookup could
        // find the old one.
        stepSeconds(2.1);
    }
}

TEST_F(BingoTest, FourthBingoOfTheOnlyCardEndsTheRoundWithoutTheOffer) {
    startRound(1);
    engine->checkerBingos[0] = 3;
    // The centre, cell 12, is left out: the diagonal 0, 6, 12, 18, 24 is complete through the free
    // centre. The total ends at 4 even though the count was already 3 and these cells complete
    // four patterns.
    markDaubed(0, {0, 1, 2, 3, 4, 5, 10, 15, 20, 6, 18, 24});
    tapBingo(0);
    EXPECT_EQ(engine->checkerBingos[0], 4);  // row, column, diagonal, corners
    EXPECT_EQ(timesPlayed("bingo4.mp3"), 1);
    EXPECT_TRUE(engine->allCheckersDone);
    // Plenty of time is left, so it is the finished card that ends the round, not the clock.
    EXPECT_GT(remainingSeconds(), 30);
    stepSeconds(2.1);  // the celebration, then the clock ticks at once
    EXPECT_TRUE(engine->isPaused);
    stepSeconds(2.2);  // "round over"
    // Asked before the next two frames, after which the play screen is gone.
    EXPECT_FALSE(play->wasTimeOfferShown());
    stepFrames(2);
    EXPECT_TRUE(playScreenGone());
}

TEST_F(BingoTest, CompleteCardTakesNoTapsAndNoClaims) {
    startRound(2);
    // The count alone makes the card complete, with no cells daubed. The second card is still
    // open, so the round goes on.
    engine->checkerBingos[0] = 4;
    play->updateCheckerBorder(0);
    // With its number called, the cell would accept a daub on an open card; the refusal below
    // comes from the card being complete.
    callNumberOf(0, 0);
    const int seconds = remainingSeconds();
    tapCell(0, 0);
    tapBingo(0);
    EXPECT_FALSE(cell(0, 0)->isDaubed);
    EXPECT_EQ(remainingSeconds(), seconds);
    EXPECT_EQ(celebration(), nullptr);
}

TEST_F(BingoTest, ADaubedBingoCellCountsAtOnce) {
    startRound(1);
    // The kind is set before the tap because daubing is what triggers it: the count rises to 1
    // without a claim.
    cell(0, 0)->kind = CellKind::kBingo;
    callNumberOf(0, 0);
    tapCell(0, 0);
    EXPECT_EQ(engine->checkerBingos[0], 1);
    EXPECT_TRUE(cell(0, 0)->inBingo);
    ASSERT_NE(celebration(), nullptr);
    stepSeconds(2.1);
    tapBingo(0);  // the recount finds nothing new
    EXPECT_EQ(engine->checkerBingos[0], 1);
}

}  // namespace
}  // namespace fwtest
