// Texts between the game's UTF-8 and Java's UTF-16: characters outside the basic plane, and
// malformed input on either side, which becomes U+FFFD instead of reaching the VM.
#include "host/bridge/jni/JniStrings.h"

#include <gtest/gtest.h>

namespace {

using tidewick::JniStrings;

TEST(JniStringsTest, RoundTripsEveryPlane) {
    for (const char* text : {"", "plain", "Grüße", "€ 5", "🎉 bingo 🎉"}) {
        EXPECT_EQ(JniStrings::utf16ToUtf8(JniStrings::utf8ToUtf16(text)), text);
    }
    EXPECT_EQ(JniStrings::utf8ToUtf16("🎉"), std::u16string(u"\xD83C\xDF89"));
}

TEST(JniStringsTest, MalformedUtf8BecomesReplacementCharacters) {
    struct Case {
        const char* utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"a\xff"
         "b",
         u"a\uFFFDb"},                                      // a byte that never starts a sequence
        {"\xC3", u"\uFFFD"},                                // cut short
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong "/"
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // overlong, three bytes
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xE2\x82x", u"\uFFFD\uFFFDx"},                    // a continuation byte missing
    };
    for (const Case& c : cases)
        EXPECT_EQ(JniStrings::utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
}

TEST(JniStringsTest, LoneSurrogatesFromJavaBecomeReplacementCharacters) {
    EXPECT_EQ(JniStrings::utf16ToUtf8(u"a\xD83C"
                                      "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(JniStrings::utf16ToUtf8(std::u16string(1, u'\xDF89')), "\xEF\xBF\xBD");
}

}  // namespace
