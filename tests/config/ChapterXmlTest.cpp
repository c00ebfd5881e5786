// The shipped "chapter.xml": every chapter and theme the game asks for, coherent with the result
// rules (every reachable award row exists, the jackpot level is reachable only where there is a
// jackpot), distinct settings keys, and prices the skin shop can show.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ConfigFixture.h"
#include "config/ChapterData.h"
#include "config/GameTheme.h"

namespace {

// Keys other parts of the game write; no chapter or theme may reuse them.
const std::set<std::string> kOtherKeys = {"style",
                                          "name",
                                          "level",
                                          "levelProcess",
                                          "gems",
                                          "coins",
                                          "specialBonusTime",
                                          "theme",
                                          "gameMusice",
                                          "gameEffect",
                                          "headIconNum",
                                          "guideIndex",
                                          "mapIndex",
                                          "fingerIndex",
                                          "firstRun",
                                          "expireTime0",
                                          "expireTime1",
                                          "expireTime2",
                                          "waitInstall1",
                                          "waitInstall2",
                                          "waitInstall3",
                                          "props",
                                          "rateLater",
                                          "hasIAB",
                                          "activityTime",
                                          "isShowRate",
                                          "getRateAward"};
// Zero is not among the prices, so the free theme has to be checked apart from the others.
const std::set<int> kShopPrices = {2000,   5000,   10000,   15000,   20000,   50000,
                                   100000, 500000, 1000000, 5000000, 10000000};

// Reads the shipped file before each test, so these tests check the data itself and fail when an
// edit of the XML breaks a rule the game relies on.
class ChapterXmlTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // The path starts at the source folder fixed at build time, so the working directory does
        // not matter. A failed assertion in SetUp keeps the test body from running.
        ASSERT_NE(XmlParser::createWithFile(TIDEWICK_SOURCE_DIR "/assets/config/chapter.xml"),
                  nullptr);
    }
    // Null for an id the file lacks. The tests below dereference the result directly and count on
    // ids 1 to 12 being present.
    static ChapterData* chapter(int sid) {
        return dynamic_cast<ChapterData*>(ChapterDataFactory::instance->getSample(sid));
    }
    static GameTheme* theme(int sid) {
        return dynamic_cast<GameTheme*>(ThemeFactory::instance->getSample(sid));
    }
    // Award rows the result rules can reach at some bet level: 1 to 3, and the blackout row.
    static std::set<int> reachableRows(const ChapterData& c) {
        // Rows count from 1. With four bets and a blackoutbet of 4 the result is 1 to 4; with a
        // blackoutbet of 5 it would stay 1 to 3, as no bet level gets that far.
        std::set<int> rows = {1, 2, 3};
        if (c.blackoutbet <= static_cast<int>(c.bets.size())) rows.insert(c.blackoutbet);
        return rows;
    }
};

TEST_F(ChapterXmlTest, HoldsChapters1To12AndThemes0To31) {
    // The exact sizes, together with the lookups below, rule out gaps as well as surplus records.
    EXPECT_EQ(ChapterDataFactory::instance->getDictionary().size(), 12u);
    EXPECT_EQ(ThemeFactory::instance->getDictionary().size(), 32u);
    for (int sid = 1; sid <= 12; ++sid)
        EXPECT_NE(chapter(sid), nullptr) << sid;
    for (int sid = 0; sid <= 31; ++sid)
        EXPECT_NE(theme(sid), nullptr) << sid;
}

TEST_F(ChapterXmlTest, EveryChapterNamesItsOwnSettingsKeys) {
    // One set for all chapters and, further down, the themes, so a clash between a chapter and a
    // theme is found too.
    std::set<std::string> seen;
    for (int sid = 1; sid <= 12; ++sid) {
        const ChapterData& c = *chapter(sid);
        // Two of these do not stand in the XML: requestYetKey is built from bonustimekey, and the
        // "_index" key from puzzlepieceskey. Both are written to the same store and must be just
        // as distinct.
        const std::string keys[] = {c.jackpotkey,
                                    c.bonustimekey,
                                    c.requestYetKey,
                                    c.bonusawardkey,
                                    c.bonusstarkey,
                                    c.puzzlepieceskey,
                                    c.puzzlepieceskey + "_index",
                                    c.puzzleAwardYetKey};
        for (const std::string& key : keys) {
            EXPECT_FALSE(key.empty()) << sid;
            EXPECT_EQ(kOtherKeys.count(key), 0u) << key;
            // insert reports false in second when the key was already in the set.
            EXPECT_TRUE(seen.insert(key).second) << "key used twice: " << key;
        }
    }
    for (int sid = 0; sid <= 31; ++sid) {
        EXPECT_TRUE(seen.insert(theme(sid)->isActivityKey).second) << theme(sid)->isActivityKey;
    }
}

TEST_F(ChapterXmlTest, BetsGrowAndEveryReachableAwardRowExists) {
    // Starting from 0 makes the lowest bet of chapter 1 positive. After that each chapter must
    // open strictly above the one before it.
    int previousLowest = 0;
    for (int sid = 1; sid <= 12; ++sid) {
        const ChapterData& c = *chapter(sid);
        SCOPED_TRACE(c.toString());
        const int levels = static_cast<int>(c.bets.size());
        EXPECT_GE(levels, 4);
        EXPECT_LE(levels, 6);
        EXPECT_TRUE(std::is_sorted(c.bets.begin(), c.bets.end()));
        EXPECT_GT(c.bets.front(), previousLowest);
        previousLowest = c.bets.front();
        // defaultbet is a level counted from 1, not an index into bets and not an amount.
        EXPECT_GE(c.defaultbet, 1);
        EXPECT_LE(c.defaultbet, levels);
        // The bet scene shows four award tiers; the blackout tier is the fourth.
        EXPECT_GE(c.gemAward.size(), 4u);
        EXPECT_GE(c.coinAward.size(), 4u);
        EXPECT_EQ(c.blackoutbet, 4);
        // Row 4 is the fourth entry, index 3, so a row exists when it is no larger than the size
        // of the list.
        for (int row : reachableRows(c)) {
            EXPECT_LE(row, static_cast<int>(c.gemAward.size()));
            EXPECT_LE(row, static_cast<int>(c.coinAward.size()));
        }
        // Only the four tiers shown have to grow, and equal neighbours pass. Later entries may
        // hold anything.
        EXPECT_TRUE(std::is_sorted(c.gemAward.begin(), c.gemAward.begin() + 4));
        EXPECT_TRUE(std::is_sorted(c.coinAward.begin(), c.coinAward.begin() + 4));
    }
}

TEST_F(ChapterXmlTest, OnlyChaptersWithAJackpotCanPayIt) {
    int jackpots = 0;
    for (int sid = 1; sid <= 12; ++sid) {
        const ChapterData& c = *chapter(sid);
        SCOPED_TRACE(c.toString());
        const int levels = static_cast<int>(c.bets.size());
        // A row equal to the jackpot level pays the jackpot, so no ordinary row may equal it.
        EXPECT_EQ(reachableRows(c).count(c.jackpotbet), 0u);
        if (c.jackpot > 0) {
            ++jackpots;
            // The jackpot level must lie above the blackout level and within the bets. As every
            // blackoutbet is 4, a chapter with a jackpot needs at least five bet levels.
            EXPECT_GT(c.jackpotbet, c.blackoutbet);
            EXPECT_LE(c.jackpotbet, levels);
            // Levels count from 1, hence the index one lower. At a bet of 50 and a blackout award
            // of 8, for instance, the jackpot would have to be more than 400.
            const int bet = c.bets[c.jackpotbet - 1];
            EXPECT_GT(c.jackpot, bet * c.gemAward[c.blackoutbet - 1]);  // beats a blackout
        } else {
            // Without a jackpot the level must be out of reach: with four bets, jackpotbet has to
            // be 5 or more.
            EXPECT_GT(c.jackpotbet, levels);
        }
    }
    // Without this, a file with no jackpot at all would pass the loop and leave the jackpot rules
    // unchecked.
    EXPECT_GT(jackpots, 0);
    EXPECT_EQ(chapter(1)->jackpot, 0);
}

TEST_F(ChapterXmlTest, PuzzlesAndBonusTimersFit) {
    for (int sid = 1; sid <= 12; ++sid) {
        const ChapterData& c = *chapter(sid);
        SCOPED_TRACE(c.toString());
        EXPECT_GE(c.puzzlepieces, 4);
        EXPECT_LE(c.puzzlepieces, 9);
        EXPECT_GT(c.puzzleAward, 0);
        // SetBonusTime adds these seconds to the present time, so with 0 the wait would be over at
        // once.
        EXPECT_GT(c.bonustime, 0);
        EXPECT_FALSE(c.bgName.empty());
        EXPECT_FALSE(c.puzzleName.empty());
        EXPECT_FALSE(c.cardBgName.empty());
    }
}

TEST_F(ChapterXmlTest, ThemeZeroIsFreeAndTheOthersHaveShopPrices) {
    EXPECT_EQ(theme(0)->price, 0);
    // Prices may repeat from one theme to the next but not fall. Repeats are unavoidable, as 31
    // themes share 11 prices.
    int previous = 0;
    for (int sid = 1; sid <= 31; ++sid) {
        EXPECT_EQ(kShopPrices.count(theme(sid)->price), 1u) << sid;
        EXPECT_GE(theme(sid)->price, previous) << sid;
        previous = theme(sid)->price;
    }
    for (int sid = 0; sid <= 31; ++sid) {
        EXPECT_FALSE(theme(sid)->themeName.empty());
        EXPECT_FALSE(theme(sid)->themeBgName.empty());
        EXPECT_FALSE(theme(sid)->getAcivity()) << "a new player owns no theme by flag";
    }
}

}  // namespace
