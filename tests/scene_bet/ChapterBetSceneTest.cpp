// The bet scene: what the panel shows for a chapter and a bet, the steppers, paying for a round
// (or not), the remembered bet and cards, the pulse, the timed refresh with the jackpot's
// growth, and the top bar.
#include <gtest/gtest.h>

#include <string>

#include "MapAreaTest.h"
#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/platform/SettingsStore.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/ProgressTimer.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutRoot.h"
#include "popups/HeadIconScene.h"
#include "popups/PromptTip.h"
#include "popups/Shopping.h"
#include "popups/SkinShopping.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "scenes/map/ChapterBetScene.h"
#include "scenes/map/ChooseMissionScene.h"
#include "scenes/map/GuideManager.h"
#include "scenes/map/OddsPopup.h"
#include "scenes/play/PlayGameScene.h"
#include "shell/OperationResult.h"
#include "support/RecordedAudio.h"

namespace fwtest {
namespace {

// Panel tags (betNode.csb).
constexpr int kJackpotLayout = 43;
constexpr int kPlainLayout = 55;
constexpr int kBetUp = 68, kCardsUp = 69, kBetDown = 70, kCardsDown = 71, kPlay = 85;
constexpr int kPerCard = 86, kCards = 87, kCost = 90, kOdds = 112;

// Expected texts go through StringKit, so these tests compare amounts and don't depend on how
// digits are grouped.
std::string amount(int chips) {
    return StringKit::getNumString(chips);
}

// Tests first set the user, chapter or round state that the scene should start from, then call
// open(), then press and read nodes. The helpers below go through `bet`, which is null until
// open() has run.
class ChapterBetSceneTest : public MapAreaTest {
protected:
    // Opens the bet scene of chapter `sid` and lets its entering transition end.
    ChapterBetScene* open(int sid) {
        runScene(ChapterBetScene::createScene(chapter(sid)));
        // The extra 0.05 seconds carries the clock past the end of the transition, so that the
        // running scene searched on the next line is the one that holds the bet scene.
        stepSeconds(ChapterBetScene::kTransitionSeconds + 0.05);
        bet = findFirst<ChapterBetScene>(fw::Director::getInstance()->getRunningScene());
        return bet;
    }
    fw::Node* panel(int tag) { return bet->getBetPanel()->getChildByTag(tag); }
    // Needed for nodes inside the two prize layouts, since tags repeat between parents: panel(64)
    // is the background sprite, while inLayout(kPlainLayout, 64) is the puzzle cell count. The
    // layout itself must exist.
    fw::Node* inLayout(int layout, int tag) { return panel(layout)->getChildByTag(tag); }
    fw::ui::Button* button(int tag) { return dynamic_cast<fw::ui::Button*>(panel(tag)); }
    std::string panelText(int tag) { return textOf(panel(tag)); }
    // Presses regardless of whether the button is enabled, so tests can push past the end of a
    // range. A count of zero presses nothing.
    void pressTimes(int tag, int times) {
        for (int i = 0; i < times; ++i)
            press(panel(tag));
    }
    // A missing node or one that isn't a sprite counts as not showing the frame, so the caller
    // gets a failed expectation and no crash.
    bool showsFrame(int tag, const std::string& frame) {
        auto* sprite = dynamic_cast<fw::Sprite*>(panel(tag));
        return sprite && sprite->isFrameDisplayed(
                             fw::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    }

    ChapterBetScene* bet = nullptr;
};

TEST_F(ChapterBetSceneTest, OpensOnTheDefaultBetWithTwoCardsOfAPlainChapter) {
    ASSERT_NE(open(1), nullptr);  // four bets, no jackpot
    // Bet levels count from 1 while the list counts from 0, so bet index 1 is priced by bets[0].
    const int first = chapter(1)->bets[0];
    EXPECT_EQ(bet->getBetIndex(), 1);
    EXPECT_EQ(bet->getCardCount(), 2);
    EXPECT_EQ(panelText(kPerCard), amount(first));
    EXPECT_EQ(panelText(kCards), "2");
    // The cost is the price per card times the cards: at 10 chips a card, two cards would show 20.
    EXPECT_EQ(panelText(kCost), amount(2 * first));
    EXPECT_FALSE(panel(kJackpotLayout)->isVisible());
    EXPECT_TRUE(panel(kPlainLayout)->isVisible());
    EXPECT_TRUE(inLayout(kPlainLayout, 106)->isVisible());
    EXPECT_TRUE(showsFrame(64, "bet_bg.png"));
    EXPECT_TRUE(showsFrame(84, "group_2.png"));
    EXPECT_FALSE(button(kBetDown)->isEnabled());
    EXPECT_TRUE(button(kBetUp)->isEnabled());
    // Tier i pays the bet times the i-th coin and chip awards.
    const ChapterData* record = chapter(1);
    // Tags 62 and 61 are sampled from opposite ends of the prize table: the coins of the first
    // tier and the chips of the fourth.
    EXPECT_EQ(textOf(inLayout(kPlainLayout, 62)), amount(first * record->coinAward[0]));
    EXPECT_EQ(textOf(inLayout(kPlainLayout, 61)), amount(first * record->gemAward[3]));
}

TEST_F(ChapterBetSceneTest, TheBetStepperWalksTheBetListAndThePuzzleCellsFollow) {
    open(1);
    struct Step {
        int betIndex;
        const char* cells;
        bool fourthLocked;
    };
    // The cell count grows with the bet up to the third level and stays at 2 on the fourth, where
    // the lock on the fourth tier goes away instead.
    const Step steps[] = {{1, "0", true}, {2, "1", true}, {3, "2", true}, {4, "2", false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.betIndex);
        EXPECT_EQ(bet->getBetIndex(), step.betIndex);
        EXPECT_EQ(panelText(kPerCard), amount(chapter(1)->bets[step.betIndex - 1]));
        EXPECT_EQ(textOf(inLayout(kPlainLayout, 64)), step.cells);
        EXPECT_EQ(inLayout(kPlainLayout, 106)->isVisible(), step.fourthLocked);
        // Pressing after the checks makes each row describe the scene before its press. The last
        // press happens on bet 4, the end of the list, and the check after the loop shows that it
        // changed nothing.
        press(panel(kBetUp));
    }
    EXPECT_EQ(bet->getBetIndex(), 4);
    EXPECT_FALSE(button(kBetUp)->isEnabled());
    EXPECT_TRUE(button(kBetDown)->isEnabled());
    // Three presses lead from bet 4 to bet 1; the other two must have no effect.
    pressTimes(kBetDown, 5);
    EXPECT_EQ(bet->getBetIndex(), 1);
    EXPECT_FALSE(button(kBetDown)->isEnabled());
}

TEST_F(ChapterBetSceneTest, CardsRunFromOneToSix) {
    open(1);
    // The scene opens with two cards, so the first press reaches the minimum and the next two must
    // not go below it.
    pressTimes(kCardsDown, 3);
    EXPECT_EQ(bet->getCardCount(), 1);
    EXPECT_FALSE(button(kCardsDown)->isEnabled());
    EXPECT_TRUE(showsFrame(84, "group_1.png"));
    EXPECT_EQ(panelText(kCost), amount(chapter(1)->bets[0]));
    // Five presses lead from one card to six, and two more test the upper limit.
    pressTimes(kCardsUp, 7);
    EXPECT_EQ(bet->getCardCount(), 6);
    EXPECT_FALSE(button(kCardsUp)->isEnabled());
    EXPECT_TRUE(button(kCardsDown)->isEnabled());
    EXPECT_TRUE(showsFrame(84, "group_6.png"));
    EXPECT_EQ(panelText(kCards), "6");
    EXPECT_EQ(panelText(kCost), amount(6 * chapter(1)->bets[0]));
}

TEST_F(ChapterBetSceneTest, TheInfoButtonShowsTheOddsOfTheChosenBetAndCards) {
    open(1);
    // Two presses raise the cards from 2 to 4, and the one below raises the bet from 1 to 2. The
    // popup must therefore name bets[1] and 4 cards, not the values the scene opened with.
    pressTimes(kCardsUp, 2);
    press(panel(kBetUp));
    press(panel(kOdds));
    stepSeconds(0.6);
    auto* odds = findFirst<OddsPopup>(fw::Director::getInstance()->getRunningScene());
    ASSERT_NE(odds, nullptr);
    EXPECT_EQ(textOf(odds->getPanel()->getChildByTag(OddsPopup::kChoiceTag)),
              "Chapter 1, " + amount(chapter(1)->bets[1]) + " chips a card, 4 cards");
}

TEST_F(ChapterBetSceneTest, AJackpotChapterShowsItsJackpotAndLocksByBet) {
    open(3);  // jackpot 2000, jackpot from bet 5, blackout from bet 4
    EXPECT_TRUE(panel(kJackpotLayout)->isVisible());
    EXPECT_FALSE(panel(kPlainLayout)->isVisible());
    EXPECT_TRUE(showsFrame(64, "bet_jackpot.png"));
    EXPECT_EQ(textOf(inLayout(kJackpotLayout, 54)), amount(chapter(3)->currentJackpot));
    // Each lock opens at its own level: at bet 4 the blackout is open while the jackpot is still
    // locked, and at bet 5 both are open.
    const struct {
        int betIndex;
        bool jackpotLocked, blackoutLocked;
    } cases[] = {{1, true, true}, {4, true, false}, {5, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.betIndex);
        // Presses only the distance from the current bet, here 0, then 3, then 1. Only the up
        // button is used, so the cases must stay in rising order of bet.
        pressTimes(kBetUp, c.betIndex - bet->getBetIndex());
        EXPECT_EQ(inLayout(kJackpotLayout, 107)->isVisible(), c.jackpotLocked);
        EXPECT_EQ(inLayout(kJackpotLayout, 108)->isVisible(), c.blackoutLocked);
    }
}

TEST_F(ChapterBetSceneTest, ChipsExactlyEqualToTheCostStartTheRoundAndLeaveNothing) {
    // Exactly the cost of the opening choice, two cards at the first bet, so a comparison that
    // demanded more chips than the cost would fail here.
    User::Instance()->chips = 2 * chapter(1)->bets[0];
    open(1);
    press(panel(kPlay));
    EXPECT_EQ(User::Instance()->chips, 0);
    // Chips are stored under the key "gems". The default of -1 tells a saved zero from a key that
    // was never written.
    EXPECT_EQ(fw::SettingsStore::getInstance()->getIntegerForKey("gems", -1), 0);
    GameDataManager* round = GameDataManager::getInstance();
    // No time is stepped after the press, so the bet and the cards must already be handed to the
    // round before the scene changes.
    EXPECT_EQ(round->bet, 1);
    EXPECT_EQ(round->getCardCount(), 2);
}

TEST_F(ChapterBetSceneTest, TooFewChipsOpenTheShopOnItsChipsTabAndChargeNothing) {
    // One chip below the cost of the opening choice, the closest balance that must be refused.
    const int fewer = 2 * chapter(1)->bets[0] - 1;
    User::Instance()->chips = fewer;
    open(1);
    press(panel(kPlay));
    EXPECT_EQ(User::Instance()->chips, fewer);
    // Cards are counted through ballNum, so a zero here shows that no round was set up.
    EXPECT_EQ(GameDataManager::getInstance()->ballNum, 0);
    Shopping* shop = findFirst<Shopping>(bet);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getParent(), bet);
    EXPECT_TRUE(shop->getShopNode()->getChildByTag(Shopping::kChipsPanel)->isVisible());
    EXPECT_FALSE(shop->getShopNode()->getChildByTag(Shopping::kCoinsPanel)->isVisible());
}

struct TopBarButton {
    int tag;
    int shownPanel;  // the shop's panel on top, 0 for no shop
    bool skinShop, headIcons;
};

// Inherits the fixture for open() and its helpers; WithParamInterface adds the table row that
// GetParam() returns.
class TopBarButtonTest : public ChapterBetSceneTest,
                         public ::testing::WithParamInterface<TopBarButton> {};

TEST_P(TopBarButtonTest, OpensItsScreenOverTheBetScene) {
    const TopBarButton& b = GetParam();
    open(1);
    press(bet->getTopBar()->part(b.tag));
    Shopping* shop = findFirst<Shopping>(bet);
    // Checks both directions: a row with a panel must open the shop, and a row with 0 must not.
    // The assertion also stops the test before a panel is looked up in a shop that isn't there.
    ASSERT_EQ(shop != nullptr, b.shownPanel != 0);
    if (shop) {
        EXPECT_TRUE(shop->getShopNode()->getChildByTag(b.shownPanel)->isVisible());
    }
    EXPECT_EQ(findFirst<SkinShopping>(bet) != nullptr, b.skinShop);
    EXPECT_EQ(findFirst<HeadIconScene>(bet) != nullptr, b.headIcons);
}

INSTANTIATE_TEST_SUITE_P(ShopTabsSkinsAndHeadIcons, TopBarButtonTest,
                         ::testing::Values(TopBarButton{23, Shopping::kChipsPanel, false, false},
                                           TopBarButton{25, Shopping::kPropsPanel, false, false},
                                           TopBarButton{26, Shopping::kCoinsPanel, false, false},
                                           TopBarButton{19, 0, true, false},
                                           TopBarButton{15, 0, false, true}));

TEST_F(ChapterBetSceneTest, PayingReplacesTheSceneWithTheRound) {
    open(1);
    press(panel(kPlay));
    // The round's scene is looked up only once the transition has run out.
    stepSeconds(ChapterBetScene::kTransitionSeconds + 0.05);
    EXPECT_NE(findFirst<PlayGameScene>(fw::Director::getInstance()->getRunningScene()), nullptr);
}

TEST_F(ChapterBetSceneTest, HomeReturnsToTheMapOnTheChaptersPage) {
    // Differs from the page expected below, so the test can tell a map opened on the chapter's
    // page from one opened on the saved page.
    User::Instance()->mapIndex = 1;
    open(3);
    press(bet->getTopBar()->part(27));
    stepSeconds(ChapterBetScene::kTransitionSeconds + 0.05);
    auto* map = findFirst<ChooseMissionScene>(fw::Director::getInstance()->getRunningScene());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapPage(), 3);
    EXPECT_EQ(User::Instance()->mapIndex, 1);  // the saved page stays
}

TEST_F(ChapterBetSceneTest, UnderTheGuidesBetStepTheSceneOpensWithOneCard) {
    // Must be set before opening, because the number of cards is chosen as the scene is built: one
    // here instead of the usual two.
    User::Instance()->guideIndex = 2;
    open(1);
    EXPECT_EQ(bet->getCardCount(), 1);
    EXPECT_NE(GuideManager::getInstance()->guideOverlay, nullptr);
}

TEST_F(ChapterBetSceneTest, AChapterWithOneBetDisablesBothBetButtons) {
    // With a single entry the first bet is also the last, so both ends of the range disable their
    // button at once.
    chapter(2)->bets = {50};
    open(2);
    EXPECT_FALSE(button(kBetUp)->isEnabled());
    EXPECT_FALSE(button(kBetDown)->isEnabled());
    EXPECT_EQ(panelText(kPerCard), "50");
}

TEST_F(ChapterBetSceneTest, ReopeningKeepsTheLastRoundsBetAndCards) {
    GameDataManager* round = GameDataManager::getInstance();
    // Bet 3 differs from this chapter's default of 2, and four cards differ from the usual two, so
    // neither value can come from the defaults.
    round->bet = 3;
    // A card has 25 cells, and the number of cards is read back from this total: 100 means four
    // cards.
    round->ballNum = 4 * 25;
    open(4);  // default bet 2
    EXPECT_EQ(bet->getBetIndex(), 3);
    EXPECT_EQ(bet->getCardCount(), 4);
    EXPECT_EQ(panelText(kPerCard), amount(chapter(4)->bets[2]));
}

// A bet remembered from a chapter with a longer list is brought into this chapter's list.
TEST_F(ChapterBetSceneTest, ARememberedBetBeyondTheListIsClampedToItsLastEntry) {
    // Chapter 1 has four bets, so 9 must come down to 4; used as it is, it would index past the
    // end of the list.
    GameDataManager::getInstance()->bet = 9;
    open(1);
    EXPECT_EQ(bet->getBetIndex(), 4);
    EXPECT_EQ(panelText(kPerCard), amount(chapter(1)->bets.back()));
    EXPECT_FALSE(button(kBetUp)->isEnabled());
}

TEST_F(ChapterBetSceneTest, ThePuzzleShowsFoundPiecesAndNoCellsOnceComplete) {
    ChapterData* record = chapter(1);  // four pieces
    record->puzzleCount = 2;
    record->foundPieces = {0, 2};
    open(1);
    fw::Node* overlay = bet->getPuzzleOverlay();
    ASSERT_NE(overlay, nullptr);
    // Pieces count from 0 and cover tags from 1, so found pieces 0 and 2 lift the covers tagged 1
    // and 3, and the other two stay visible.
    const bool expectedCovers[] = {false, true, false, true};
    for (int tag = 1; tag <= 4; ++tag)
        EXPECT_EQ(overlay->getChildByTag(tag)->isVisible(), expectedCovers[tag - 1]) << tag;
    EXPECT_EQ(panelText(67), "2");
    EXPECT_EQ(panelText(78), "4");
    // Found more than the puzzle holds: the count stops at the total and no cells are dealt.
    record->puzzleCount = 6;
    // The record changed after the panel was drawn, and stepping the bet makes it show the new
    // count. The presses also reach bet 3, where an unfinished puzzle deals two cells, so the zero
    // below comes from completion and not from a low bet.
    pressTimes(kBetUp, 2);
    EXPECT_EQ(panelText(67), "4");
    EXPECT_EQ(textOf(inLayout(kPlainLayout, 64)), "0");
}

TEST_F(ChapterBetSceneTest, ACompletePuzzleDealsNoCellsInTheJackpotLayoutEither) {
    chapter(3)->puzzleCount = chapter(3)->puzzlepieces;
    open(3);
    // Moves off the first bet, which deals no cells even with an unfinished puzzle and so would
    // prove nothing.
    pressTimes(kBetUp, 2);
    EXPECT_EQ(textOf(inLayout(kJackpotLayout, 53)), "0");
}

TEST_F(ChapterBetSceneTest, ABetChangePulsesTheAmountsAndACardChangeOnlyTheCount) {
    open(1);
    press(panel(kBetUp));
    // Samples the pulse near its peak of 1.2 times the size; the tolerance allows for where the
    // frame steps happen to fall.
    stepSeconds(0.1);
    EXPECT_NEAR(panel(kPerCard)->getScale(), 1.2f, 0.03f);
    EXPECT_NEAR(panel(kCost)->getScale(), 1.2f, 0.03f);
    EXPECT_NEAR(inLayout(kPlainLayout, 62)->getScale(), 1.2f, 0.03f);
    EXPECT_FLOAT_EQ(panel(kCards)->getScale(), 1.0f);
    // By now the pulse is over and the scale must be back at exactly 1, so that repeated changes
    // don't leave the text enlarged.
    stepSeconds(0.6);
    EXPECT_FLOAT_EQ(panel(kPerCard)->getScale(), 1.0f);
    press(panel(kCardsUp));
    stepSeconds(0.1);
    EXPECT_NEAR(panel(kCards)->getScale(), 1.2f, 0.03f);
    EXPECT_FLOAT_EQ(panel(kPerCard)->getScale(), 1.0f);
}

TEST_F(ChapterBetSceneTest, TheRefreshShowsTheJackpotGrowingEverySecond) {
    open(3);
    const int start = chapter(3)->currentJackpot;
    stepSeconds(3.0);
    const int grown = chapter(3)->currentJackpot;
    // The bounds allow for a tick falling just outside the three seconds: at least two ticks of 2
    // chips make 4, and at most three ticks of 4 make 12.
    EXPECT_GE(grown - start, 2 * 2);
    EXPECT_LE(grown - start, 3 * 4);
    // The label must match the value after its latest growth, so a refresh that drew the text
    // before raising the jackpot would fail here.
    EXPECT_EQ(textOf(inLayout(kJackpotLayout, 54)), amount(grown));
}

TEST_F(ChapterBetSceneTest, ThePurchaseResultRefreshesTheTopBarCounters) {
    open(1);
    // Set directly and after opening, so the top bar was built with the old balance and has to be
    // refreshed to show this one.
    User::Instance()->chips = 1500;
    OperationResult purchase{OperationResult::kPurchase, 1, 1};
    // The event carries a pointer to the local result, which stays alive until the end of the
    // test.
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("new_data_back",
                                                                           &purchase);
    stepSeconds(1.05);
    // Written out as a literal, unlike the texts built with amount(), so this line also fixes the
    // comma between the thousands.
    EXPECT_EQ(textOf(bet->getTopBar()->part(28)), "1,500");
}

TEST_F(ChapterBetSceneTest, AWatchedRewardVideoShowsThePrizePromptOverTheScene) {
    open(1);
    OperationResult watched{OperationResult::kRewardVideo, OperationResult::kVideoWatched, 1};
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("new_data_back",
                                                                           &watched);
    // No time is stepped after the dispatch, so the prompt has to be added while the event is
    // being handled.
    PromptTip* prompt = findFirst<PromptTip>(bet);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getParent(), bet);
}

TEST_F(ChapterBetSceneTest, TheTopBarHidesWhatTheMapAloneUsesAndBuildsTheExperienceBar) {
    open(1);
    fw::Node* top = bet->getTopBar()->layout();
    for (int tag : {20, 21, 22, 58, 94, 95, 412})
        EXPECT_FALSE(top->getChildByTag(tag)->isVisible()) << tag;
    // These four must be disabled as well as hidden.
    for (int tag : {96, 97, 98, 99}) {
        auto* unused = dynamic_cast<fw::ui::Button*>(top->getChildByTag(tag));
        ASSERT_NE(unused, nullptr) << tag;
        EXPECT_FALSE(unused->isVisible());
        EXPECT_FALSE(unused->isEnabled());
    }
    // The path goes through two levels: the child tagged 33 of the top bar, then its child tagged
    // 1.
    auto* bar = dynamic_cast<fw::ProgressTimer*>(findByTagPath(top, {33, 1}));
    ASSERT_NE(bar, nullptr);
    // Zero experience is drawn as 16 percent, so the bar's percentage is not the plain share of
    // the level reached.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 16.0f);  // a new player, no experience yet
    EXPECT_EQ(textOf(top->getChildByTag(31)), "Lv.1");
}

TEST_F(ChapterBetSceneTest, ButtonsClickAndTheHomeButtonClosesInstead) {
    open(1);
    // Drops whatever was recorded while the scene opened, so that the indexes below refer to the
    // two presses alone.
    clearRecordedAudioCalls();
    press(panel(kBetUp));
    press(bet->getTopBar()->part(27));
    const auto calls = recordedAudioCalls();
    // Exactly two calls also means that the home button plays its closing sound in place of the
    // click, not after it. The assertion guards the indexing that follows.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].arguments.at(0), "click.mp3");
    EXPECT_EQ(calls[1].arguments.at(0), "close_menu.mp3");
}

}  // namespace
}  // namespace fwtest
