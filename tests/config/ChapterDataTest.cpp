// Chapter records: attributes, copies, progress under the chapter's own keys, puzzle draws and
// the bonus timer.
#include "config/ChapterData.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "ConfigFixture.h"
#include "framework/base/RefPtr.h"
#include "framework/platform/SettingsStore.h"
#include "profile/ReservedKeys.h"
#include "profile/User.h"
#include "support/LogCapture.h"

namespace {

// Chapter 3 sets every attribute to a value of its own, so a value read into the wrong field
// shows. Chapter 4 has little more than an id, which leaves its other fields at their defaults.
// The lists hold empty and non-numeric pieces on purpose.
constexpr const char* kChapterXml = R"(<chapterDataFactory>
  <chapterData id="3" cardBgName="card3.png" bgName="bg3.png" puzzleName="puzzle3.png"
      jackpotkey="jp3" bonustimekey="bt3" bonusawardkey="ba3" bonusstarkey="bs3"
      puzzlepieceskey="pp3" puzzleAwardYetKey="pa3" limitLevel="7" bonustime="1800"
      jackpot="5000" puzzlepieces="6" defaultbet="2" puzzleAward="250" blackoutbet="4"
      jackpotbet="5" bets="10,20,,40x,y" gemAward="1,2,3,8" coinAward="100,200,300,800"/>
  <chapterData id="4" bets="2,3," gemAward="" />
</chapterDataFactory>)";

// Reads the two chapters anew before each test. Tests reach them in two ways: stored gives the
// record the factory holds, and copy gives a new object made from it, the kind that carries a
// player's progress.
class ChapterDataTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        read(kChapterXml);
    }
    // The record is shared, so a change made through this pointer stays in the factory. The result
    // is null when the id is absent or the sample is not a chapter, hence the assertions before
    // use.
    ChapterData* stored(int sid) {
        return dynamic_cast<ChapterData*>(ChapterDataFactory::instance->getSample(sid));
    }
    // Each call makes a separate object. It is released when the autorelease pool drains, so a
    // test that steps frames must hold it in a RefPtr.
    ChapterData* copy(int sid) {
        return dynamic_cast<ChapterData*>(ChapterDataFactory::instance->createSample(sid));
    }
};

TEST_F(ChapterDataTest, ReadsEveryAttributeAndDerivesTheRequestKey) {
    ChapterData* chapter = stored(3);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->cardBgName, "card3.png");
    EXPECT_EQ(chapter->bgName, "bg3.png");
    EXPECT_EQ(chapter->puzzleName, "puzzle3.png");
    EXPECT_EQ(chapter->jackpotkey, "jp3");
    EXPECT_EQ(chapter->bonustimekey, "bt3");
    // No attribute carries this key: it is "requestYet" followed by the bonustimekey, here "bt3".
    EXPECT_EQ(chapter->requestYetKey, "requestYetbt3");
    EXPECT_EQ(chapter->bonusawardkey, "ba3");
    EXPECT_EQ(chapter->bonusstarkey, "bs3");
    EXPECT_EQ(chapter->puzzlepieceskey, "pp3");
    EXPECT_EQ(chapter->puzzleAwardYetKey, "pa3");
    EXPECT_EQ(chapter->limitLevel, 7);
    EXPECT_EQ(chapter->bonustime, 1800);
    EXPECT_EQ(chapter->jackpot, 5000);
    EXPECT_EQ(chapter->puzzlepieces, 6);
    EXPECT_EQ(chapter->defaultbet, 2);
    EXPECT_EQ(chapter->puzzleAward, 250);
    EXPECT_EQ(chapter->blackoutbet, 4);
    EXPECT_EQ(chapter->jackpotbet, 5);
    // Empty pieces are skipped; "40x" reads 40 and "y" reads 0.
    EXPECT_EQ(chapter->bets, (std::vector<int>{10, 20, 40, 0}));
    EXPECT_EQ(chapter->gemAward, (std::vector<int>{1, 2, 3, 8}));
    EXPECT_EQ(chapter->coinAward, (std::vector<int>{100, 200, 300, 800}));
}

TEST_F(ChapterDataTest, MissingAttributesKeepTheConstructorValues) {
    ChapterData* chapter = stored(4);
    ASSERT_NE(chapter, nullptr);
    // The comma at the end of "2,3," adds no third bet.
    EXPECT_EQ(chapter->bets, (std::vector<int>{2, 3}));
    EXPECT_TRUE(chapter->gemAward.empty());
    EXPECT_TRUE(chapter->coinAward.empty());
    // Without a bonustimekey the derived key stays empty and does not become the bare
    // "requestYet".
    EXPECT_EQ(chapter->requestYetKey, "");
    EXPECT_EQ(chapter->jackpot, 0);
    // The pot is 0 until initLocalData has run; the 10000 of a new player comes from there and not
    // from the constructor.
    EXPECT_EQ(chapter->bonusPot, 0);
    EXPECT_TRUE(chapter->requestYet);
}

TEST_F(ChapterDataTest, FreshProgressStartsAtTheJackpotAndTheDefaultPot) {
    ChapterData* chapter = copy(3);
    chapter->initLocalData();
    // Nothing is stored yet, so the running jackpot falls back to the configured one, the
    // jackpot="5000" of the XML.
    EXPECT_EQ(chapter->currentJackpot, 5000);
    EXPECT_EQ(chapter->bonusPot, 10000);
    EXPECT_EQ(chapter->bonusEndTime, 0);
    EXPECT_TRUE(chapter->requestYet);
    EXPECT_EQ(chapter->bonusStars, 0);
    EXPECT_EQ(chapter->puzzleCount, 0);
    EXPECT_FALSE(chapter->puzzleAwardYet);
    EXPECT_TRUE(chapter->foundPieces.empty());
}

TEST_F(ChapterDataTest, ProgressSurvivesARestartUnderTheChaptersOwnKeys) {
    ChapterData* chapter = copy(3);
    // Every value set here differs from what a fresh chapter has, requestYet included, so a field
    // that was not saved or not loaded fails below.
    chapter->currentJackpot = 6123;
    chapter->bonusEndTime = 1767229200;
    chapter->requestYet = false;
    chapter->bonusStars = 4;
    chapter->bonusPot = 10350;
    chapter->puzzleCount = 3;
    chapter->puzzleAwardYet = true;
    chapter->foundPieces = {4, 0, 7};
    chapter->saveLocalData();
    restart();
    auto* store = fw::SettingsStore::getInstance();
    EXPECT_EQ(store->getIntegerForKey("jp3"), 6123);
    // The list has its own key, the puzzlepieceskey with "_index" added. Each number is followed
    // by a comma, the last one too, and the order of finding is kept.
    EXPECT_EQ(store->getStringForKey("pp3_index"), "4,0,7,");
    // The fallback is true, so false can only come from a value that was really stored.
    EXPECT_FALSE(store->getBoolForKey("requestYetbt3", true));

    ChapterData* reloaded = copy(3);
    reloaded->initLocalData();
    EXPECT_EQ(reloaded->currentJackpot, 6123);
    EXPECT_EQ(reloaded->bonusEndTime, 1767229200);
    EXPECT_FALSE(reloaded->requestYet);
    EXPECT_EQ(reloaded->bonusStars, 4);
    EXPECT_EQ(reloaded->bonusPot, 10350);
    EXPECT_EQ(reloaded->puzzleCount, 3);
    EXPECT_TRUE(reloaded->puzzleAwardYet);
    EXPECT_EQ(reloaded->foundPieces, (std::vector<int>{4, 0, 7}));
}

TEST_F(ChapterDataTest, LoadingAppendsFoundPiecesAndReadsOddEntriesAsTheyAre) {
    // Of these pieces the empty one is skipped and "x" reads as 0, so 2, 0 and 9 are loaded.
    fw::SettingsStore::getInstance()->setStringForKey("pp3_index", "2,,x,9,");
    ChapterData* chapter = copy(3);
    // Loading does not clear the list: the 5 stays in front and the stored pieces follow. Calling
    // initLocalData again on the same object would add them once more.
    chapter->foundPieces = {5};
    chapter->initLocalData();
    EXPECT_EQ(chapter->foundPieces, (std::vector<int>{5, 2, 0, 9}));
    chapter->foundPieces = {};
    chapter->saveLocalData();
    // The fallback "?" tells an empty list that was saved from a key that was never written.
    EXPECT_EQ(fw::SettingsStore::getInstance()->getStringForKey("pp3_index", "?"), "");
}

TEST_F(ChapterDataTest, CopiesShareConfigurationButNoProgressOrLists) {
    ChapterData* stock = stored(3);
    // Puts progress into the factory's own record, to show that a copy starts at 0 all the same.
    stock->currentJackpot = 77;
    ChapterData* first = copy(3);
    ChapterData* second = copy(3);
    EXPECT_EQ(first->currentJackpot, 0);  // progress is not copied
    EXPECT_EQ(first->bets, stock->bets);
    // Changes a list by length and another by element. Neither change may reach the second copy or
    // the stock record, so the lists cannot be shared between them.
    first->bets.push_back(80);
    first->gemAward[0] = 9;
    first->bonusStars = 3;
    // Writes to the store only. The second copy would see these stars after an initLocalData of
    // its own, not before.
    first->saveLocalData();
    EXPECT_EQ(second->bets.size(), 4u);
    EXPECT_EQ(second->gemAward[0], 1);
    EXPECT_EQ(second->bonusStars, 0);
    EXPECT_EQ(stock->bets.size(), 4u);
}

TEST_F(ChapterDataTest, PuzzleDrawPicksOnlyMissingPiecesEvenly) {
    ChapterData* chapter = copy(3);
    // With four pieces, 0 to 3, and pieces 1 and 3 already found, only 0 and 2 are left to draw.
    chapter->puzzlepieces = 4;
    // A fixed seed makes the drand48 family give the same sequence on every run.
    srand48(12345);
    int drawnZero = 0;
    for (int i = 0; i < 2000; ++i) {
        // A draw appends the piece it picks, so the list is put back before each round.
        chapter->foundPieces = {1, 3};
        chapter->randPuzzlepiecesIndex();
        ASSERT_EQ(chapter->foundPieces.size(), 3u);
        const int drawn = chapter->foundPieces.back();
        ASSERT_TRUE(drawn == 0 || drawn == 2) << drawn;
        drawnZero += drawn == 0;
    }
    // An even draw gives 1000 zeros in 2000 rounds with a standard deviation of about 22, so the
    // tolerance of 100 is more than four deviations wide.
    EXPECT_NEAR(drawnZero, 1000, 100);
    chapter->foundPieces = {3, 9, 0, 2, 1};  // 9 is outside the puzzle and blocks nothing
    // Pieces 0 to 3 are all found, so the draw must come back without adding anything.
    chapter->randPuzzlepiecesIndex();
    EXPECT_EQ(chapter->foundPieces.size(), 5u);
    chapter->foundPieces = {9};
    // The puzzle now has piece 0 alone, and the 9 in the list does not count as finding it.
    chapter->puzzlepieces = 1;
    chapter->randPuzzlepiecesIndex();
    EXPECT_EQ(chapter->foundPieces, (std::vector<int>{9, 0}));
}

TEST_F(ChapterDataTest, BonusTimeCountsFromNowAndOnlyAStarClearsTheRequest) {
    // Held across frames, which drain the autorelease pool.
    fw::RefPtr<ChapterData> chapter = copy(3);
    // The test clock starts at this moment, given in microseconds; the chapter counts whole
    // seconds.
    const int now = static_cast<int>(fwtest::kTestEpochMicros / 1000000);
    chapter->SetBonusTime(3600, false);
    EXPECT_EQ(chapter->bonusEndTime, now + 3600);
    EXPECT_TRUE(chapter->requestYet);
    stepSeconds(2);
    // The end is counted from the present second and replaces the earlier one: now + 2 + 1800,
    // with nothing left of the 3600 set before.
    chapter->SetBonusTime(chapter->bonustime, true);
    EXPECT_EQ(chapter->bonusEndTime, now + 2 + 1800);
    EXPECT_FALSE(chapter->requestYet);
    chapter->SetBonusTime(2147483647, true);  // wraps in 32 bits instead of overflowing
    // The sum is now + 2 + 2147483647; less 2^32 that is now + 1 - 2^31, which is negative for the
    // test's clock.
    EXPECT_LT(chapter->bonusEndTime, 0);
}

// A chapter whose progress keys would write over the profile or another chapter is refused;
// the others are kept.
TEST_F(ChapterDataTest, AChapterNamingAProfileKeyOrAnotherChaptersKeyIsRefused) {
    // Drops the chapters SetUp read, so that only the records below can clash with one another.
    ChapterDataFactory::instance->getDictionary().clear();
    fwtest::LogCapture log;
    // Chapter 2 takes a profile key. Chapter 3 uses chapter 1's jackpot key for its stars, which
    // clashes because all keys share one store. Chapter 4 hits the list key derived from "pp1".
    // Chapter 5 clashes with itself. Chapter 6 has keys of its own, and the last record names
    // chapter 1 again.
    read(R"(<chapterDataFactory>
      <chapterData id="1" jackpotkey="jp1" bonustimekey="bt1" puzzlepieceskey="pp1"/>
      <chapterData id="2" jackpotkey="gems"/>
      <chapterData id="3" bonusstarkey="jp1"/>
      <chapterData id="4" bonusawardkey="pp1_index"/>
      <chapterData id="5" jackpotkey="twice" bonusstarkey="twice"/>
      <chapterData id="6" jackpotkey="jp6" bonustimekey="bt6"/>
      <chapterData id="1" jackpotkey="jp1" puzzlepieceskey="pp1b"/>
    </chapterDataFactory>)");
    std::vector<int> kept;
    for (const auto& [sid, record] : ChapterDataFactory::instance->getDictionary())
        kept.push_back(sid);
    // The comparison relies on the dictionary being walked in ascending order of id.
    EXPECT_EQ(kept, (std::vector<int>{1, 6}));
    EXPECT_EQ(log.warningsWith("chapter 2 refused: \"gems\" is a profile key"), 1);
    EXPECT_EQ(log.warningsWith("chapter 3 refused: \"jp1\" is another chapter's key"), 1);
    EXPECT_EQ(log.warningsWith("chapter 4 refused: \"pp1_index\" is another chapter's key"), 1);
    EXPECT_EQ(log.warningsWith("chapter 5 refused: \"twice\" is named twice"), 1);
    // A later record of the same chapter replaces it; its own earlier keys are no clash.
    EXPECT_EQ(stored(1)->puzzlepieceskey, "pp1b");
}

// The check follows the chapters the factory holds now: a key stays taken while its chapter is
// kept, and is free again once the chapters are let go.
TEST_F(ChapterDataTest, AKeyIsTakenOnlyWhileTheChapterNamingItIsKept) {
    ChapterDataFactory::instance->getDictionary().clear();
    fwtest::LogCapture log;
    read(R"(<chapterDataFactory><chapterData id="1" jackpotkey="k"/></chapterDataFactory>)");
    // Chapter 1 was read in a separate call and is still held, so the check reaches beyond the
    // text being read.
    read(R"(<chapterDataFactory><chapterData id="2" jackpotkey="k"/></chapterDataFactory>)");
    EXPECT_EQ(log.warningsWith("chapter 2 refused: \"k\" is another chapter's key"), 1);
    ChapterDataFactory::instance->getDictionary().clear();
    read(R"(<chapterDataFactory><chapterData id="2" jackpotkey="k"/></chapterDataFactory>)");
    ASSERT_NE(stored(2), nullptr);
    EXPECT_EQ(stored(2)->jackpotkey, "k");
    // The single warning is the earlier refusal; reading chapter 2 again once the key was free
    // added none.
    EXPECT_EQ(log.warnings().size(), 1u);
}

// Every key the profile saves is one a data file may not name.
TEST_F(ChapterDataTest, EveryKeyTheProfileSavesIsReserved) {
    // Writes the profile first, so that the store holds its keys for the walk below. A key added
    // to saveUserData but not to ReservedKeys fails here and is named in the message.
    User::Instance()->saveUserData();
    fw::SettingsStore::getInstance()->forEachValue(
        [](const std::string& key, const fw::SettingsStore::StoredValue&) {
            EXPECT_TRUE(ReservedKeys::contains(key)) << key;
        });
}

}  // namespace
