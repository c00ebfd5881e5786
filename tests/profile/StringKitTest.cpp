// The string and time kit: grouped numbers, timers, date-time seconds, decimal conversion, lists.
#include "profile/StringKit.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/FrameworkTest.h"

namespace {

using StringKitTest = fwtest::FrameworkTest;

// Each row is checked in both directions, so a change to the grouped text has to keep its reader
// in step. The values sit at the edges of grouping: 999 has no comma, 1000 gains one, and -999
// must not become "-,999". INT_MIN has no positive counterpart in int, so simply negating it
// before grouping would overflow.
TEST_F(StringKitTest, GroupsThousandsAndReadsThemBack) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1,000"},
                 {100000, "100,000"},
                 {1234567, "1,234,567"},
                 {INT_MAX, "2,147,483,647"},
                 {-1234, "-1,234"},
                 {-999, "-999"},
                 {INT_MIN, "-2,147,483,648"}};
    for (const auto& c : cases) {
        EXPECT_EQ(StringKit::getNumString(c.value), c.text);
        EXPECT_EQ(StringKit::getIntFromString(c.text), c.value) << c.text;
    }
    EXPECT_EQ(StringKit::getIntFromString("2,000,000"), 2000000);
    EXPECT_EQ(StringKit::getIntFromString(""), 0);
    // Text that does not start with a number reads as 0, even though a digit follows later.
    EXPECT_EQ(StringKit::getIntFromString("Lv.3"), 0);
    EXPECT_EQ(StringKit::itoa(-42), "-42");
    EXPECT_EQ(StringKit::itoa_str(7), "7");
}

// Leading blanks and one sign are accepted, and reading stops at the first character that is not a
// digit: "  -17x" gives -17. With no leading digits the result is 0. Values outside int stop at
// the nearest limit, so 2147483648, one past INT_MAX, gives INT_MAX.
TEST_F(StringKitTest, DecimalConversionTakesLeadingDigitsAndSaturates) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"42", 42},
                 {"  -17x", -17},
                 {"+8", 8},
                 {"x9", 0},
                 {"", 0},
                 {"-", 0},
                 {"99999999999", INT_MAX},
                 {"-99999999999", INT_MIN},
                 {"2147483648", INT_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(StringKit::parseInt(c.text), c.value) << c.text;
}

TEST_F(StringKitTest, FormatsTimersFromTheAbsoluteValue) {
    EXPECT_EQ(StringKit::getTimeStringHHMMSS(-61), "00:01:01");
    EXPECT_EQ(StringKit::getTimeStringHHMMSS(3600), "01:00:00");
    EXPECT_EQ(StringKit::getTimeStringHHMMSS(0), "00:00:00");
    // 360000 seconds are 100 hours, so the hour field grows past two digits instead of wrapping or
    // being cut.
    EXPECT_EQ(StringKit::getTimeStringHHMMSS(360000 + 59), "100:00:59");
    // The magnitude of INT64_MIN does not fit in int64_t, so a plain negation would overflow.
    // 9223372036854775808 seconds are 2562047788015215 hours with 1808 seconds left, which is
    // 30:08.
    EXPECT_EQ(StringKit::getTimeStringHHMMSS(INT64_MIN), "2562047788015215:30:08");
}

TEST_F(StringKitTest, DateTimeTextsCountSimplifiedSeconds) {
    const int base = StringKit::getTimeWithFormatNNMMDDHHMMSS("2026-01-31 10:20:30");
    // Years count from 1970 with 365 days each and months have 30 days. Month and day are not
    // reduced by one, so January adds a whole month and the 31st adds 31 days.
    EXPECT_EQ(base, 56 * 31536000 + 1 * 2592000 + 31 * 86400 + 10 * 3600 + 20 * 60 + 30);
    // The expected difference is 0: the month adds 30 days while the day falls from 31 to 1. These
    // numbers suit rough comparisons, not exact calendar distances.
    EXPECT_EQ(StringKit::getTimeWithFormatNNMMDDHHMMSS("2026-02-01 10:20:30") - base,
              2592000 - 30 * 86400);
    EXPECT_EQ(StringKit::getTimeWithFormatNNMMDDHHMMSS("2026-02-28 10:20:30") -
                  StringKit::getTimeWithFormatNNMMDDHHMMSS("2026-01-28 10:20:30"),
              2592000);
    EXPECT_EQ(StringKit::getTimeWithFormatNNMMDDHHMMSS("2026-01-30 10:20:30") -
                  StringKit::getTimeWithFormatNNMMDDHHMMSS("2026-01-29 10:20:30"),
              86400);
    // Cut-short texts leave the missing fields at 0; a far year wraps in 32 bits.
    EXPECT_EQ(StringKit::getTimeWithFormatNNMMDDHHMMSS("1970-02"), 2 * 2592000);
    // An empty text reads as year 0, which is 1970 years below the base. The expected value is
    // computed in unsigned arithmetic, where wrapping is defined, and then cast to int.
    EXPECT_EQ(StringKit::getTimeWithFormatNNMMDDHHMMSS(""),
              static_cast<int>(0u - 1970u * 31536000u));
    // The sum is 4102358400, above INT_MAX, so as a 32-bit int it becomes -192608896.
    EXPECT_EQ(StringKit::getTimeWithFormatNNMMDDHHMMSS("2100-01-01 00:00:00"),
              static_cast<int>(130u * 31536000u + 2592000u + 86400u));
}

TEST_F(StringKitTest, CurrentTimeComesFromTheFrameworkClock) {
    EXPECT_EQ(StringKit::getcurrentTimeSceconds(), fwtest::kTestEpochMicros / 1000000);
    stepSeconds(3);
    EXPECT_EQ(StringKit::getcurrentTimeSceconds(), fwtest::kTestEpochMicros / 1000000 + 3);
}

TEST_F(StringKitTest, SplitsListsKeepingOrSkippingEmptyPieces) {
    // The 9 already in the list shows that pieces are appended and the vector is not cleared
    // first.
    std::vector<int> numbers = {9};
    StringKit::setIntegerArrayFromString(numbers, "1,,2,", ",");
    EXPECT_EQ(numbers, (std::vector<int>{9, 1, 2}));
    std::vector<std::string> texts;
    StringKit::setStringArrayFromString(texts, "1,,2,", ",");
    // Unlike the integer list above, the string list keeps empty pieces, including the one after
    // the trailing comma. Dropping them would shift the position of later entries.
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "", "2", ""}));
    EXPECT_EQ(StringKit::splitString("", ","), (std::vector<std::string>{""}));
    EXPECT_EQ(StringKit::splitString("abc", ","), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(StringKit::splitString("a::b", "::"), (std::vector<std::string>{"a", "b"}));
    // An empty separator leaves the text whole; a search for it would match at every position.
    EXPECT_EQ(StringKit::splitString("a,b", ""), (std::vector<std::string>{"a,b"}));
}

}  // namespace
