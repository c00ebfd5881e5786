// Theme records: attributes, copies and the owned flag in the settings store.
#include "config/GameTheme.h"

#include <gtest/gtest.h>

#include "ConfigFixture.h"

namespace {

using GameThemeTest = ConfigFixture;

// The cast answers null for a sid that has no record as well as for a record of another class, so
// the first test asserts on the result before reading fields. The pointer is the factory's own
// record, not a copy.
GameTheme* theme(int sid) {
    return dynamic_cast<GameTheme*>(ThemeFactory::instance->getSample(sid));
}

TEST_F(GameThemeTest, ReadsAttributesAndKeepsDefaultsForMissingOnes) {
    read(R"(<themeFactory>
        <theme id="1" priceType="2" price="5000" themeBgName="skin1.png" themeName="card1.png"
               isActivityKey="themeOwned1"/>
        <theme id="2" price="12abc"/>
    </themeFactory>)");
    GameTheme* first = theme(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->priceType, 2);
    EXPECT_EQ(first->price, 5000);
    EXPECT_EQ(first->themeBgName, "skin1.png");
    EXPECT_EQ(first->themeName, "card1.png");
    EXPECT_EQ(first->isActivityKey, "themeOwned1");
    GameTheme* second = theme(2);
    ASSERT_NE(second, nullptr);
    // Leading digits count and the rest is dropped, so "12abc" gives 12 and the record is kept.
    EXPECT_EQ(second->price, 12);
    EXPECT_EQ(second->priceType, 0);
    EXPECT_EQ(second->themeName, "");
    EXPECT_EQ(second->isActivityKey, "");

    // Theme 1 sets each attribute to something other than its default, so a field the copy forgets
    // would show up here as 0 or "".
    auto* copy = dynamic_cast<GameTheme*>(ThemeFactory::instance->createSample(1));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, first);
    EXPECT_EQ(copy->getSid(), 1);
    EXPECT_EQ(copy->priceType, 2);
    EXPECT_EQ(copy->price, 5000);
    EXPECT_EQ(copy->themeBgName, "skin1.png");
    EXPECT_EQ(copy->themeName, "card1.png");
    EXPECT_EQ(copy->isActivityKey, "themeOwned1");
}

TEST_F(GameThemeTest, OwnedFlagIsFalseUntilBoughtAndSurvivesARestart) {
    read(R"(<themeFactory><theme id="1" isActivityKey="themeOwned1"/>
            <theme id="2" isActivityKey="themeOwned2"/></themeFactory>)");
    EXPECT_FALSE(theme(1)->getAcivity());
    theme(1)->setAcivity();
    // Only the settings store is closed. The records stay in the factory, so theme(1) works again
    // without a second read.
    restart();
    EXPECT_TRUE(theme(1)->getAcivity());
    EXPECT_FALSE(theme(2)->getAcivity());
}

}  // namespace
