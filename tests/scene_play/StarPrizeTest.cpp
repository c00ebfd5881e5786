// The five-star prize on the play screen: a round that starts with five stars shows the prize
// prompt over the play scene itself, the round cannot end under it, and closing it pays the
// pot once, with the stars and the pot reset in the same save.
#include <gtest/gtest.h>

#include "PlaySceneTest.h"
#include "config/ChapterData.h"
#include "framework/platform/SettingsStore.h"
#include "popups/PromptTip.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "scenes/play/PlayGameScene.h"

namespace fwtest {
namespace {

class StarPrizeTest : public PlaySceneTest {
protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        chapter->bonusEndTime = static_cast<int>(StringKit::getcurrentTimeSceconds()) + 3600;
        coins = User::Instance()->coins;
    }
    void winFiveStars() {
        chapter->bonusStars = 5;
        chapter->bonusPot = 10900;
        chapter->saveLocalData();
    }
    // The pot as the prompt shows it (the cards' free centres add to it as they appear).
    void notePot() { pot = chapter->bonusPot; }
    void expectPaidOnceAndReset() {
        EXPECT_EQ(User::Instance()->coins, coins + pot);
        EXPECT_EQ(chapter->bonusStars, 0);
        EXPECT_EQ(chapter->bonusPot, ChapterData::kDefaultBonusPot);
        // The pot, the stars and the coins are one save: a restart finds all of them.
        fw::SettingsStore::destroyInstance();
        auto* store = fw::SettingsStore::getInstance();
        EXPECT_EQ(store->getIntegerForKey("coins"), coins + pot);
        EXPECT_EQ(store->getIntegerForKey(chapter->bonusstarkey), 0);
        EXPECT_EQ(store->getIntegerForKey(chapter->bonusawardkey), ChapterData::kDefaultBonusPot);
    }

    int coins = 0;
    int pot = 0;
};

TEST_F(StarPrizeTest, ARoundThatStartsWithFiveStarsShowsThePrizeOverThePlayScene) {
    winFiveStars();
    openRound(1);
    stepSeconds(kUntilRoundStarts);
    ASSERT_NE(shownPrize(), nullptr) << "the prompt lies on the play screen, not the outgoing one";
    notePot();
    EXPECT_TRUE(shownPrize()->isRunning());
    EXPECT_TRUE(engine->isPaused);
    closePrize();
    expectPaidOnceAndReset();
    stepSeconds(3.0);
    EXPECT_EQ(shownPrize(), nullptr);
    EXPECT_EQ(User::Instance()->coins, coins + pot);
}

TEST_F(StarPrizeTest, TheLastClaimWaitsForThePrizeWhichIsPaidBeforeTheResults) {
    startRound(1);
    markDaubed(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    tapBingo(0);
    ASSERT_TRUE(engine->allCheckersDone);
    winFiveStars();    // the fifth star came with the last daubs
    stepSeconds(1.0);  // the prize opens during the celebration
    ASSERT_NE(shownPrize(), nullptr);
    notePot();
    stepSeconds(6.0);  // the celebration is over; the round waits for the prize
    EXPECT_FALSE(playScreenGone());
    EXPECT_EQ(User::Instance()->coins, coins);
    closePrize();
    EXPECT_EQ(User::Instance()->coins, coins + pot);
    EXPECT_EQ(chapter->bonusStars, 0);
    stepSeconds(4.0);
    EXPECT_TRUE(playScreenGone()) << "the round ends once the prize is closed";
}

}  // namespace
}  // namespace fwtest
