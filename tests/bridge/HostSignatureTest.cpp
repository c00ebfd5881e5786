// Reading host type signatures: the kinds that cross the bridge, and texts that are refused.
#include "framework/platform/HostSignature.h"

#include <gtest/gtest.h>

namespace {

using fw::HostSignature;
using fw::HostType;

TEST(HostSignatureTest, ReadsEveryKindThatCrossesTheBridge) {
    // One row: a signature text, then the parameter kinds in order and the return kind that parse
    // must read from it. "(IIZ)V" must give Int, Int, Bool and Void.
    struct Case {
        const char* text;
        std::vector<HostType> parameters;
        HostType answer;
    };
    const Case cases[] = {
        {"()V", {}, HostType::Void},
        {"(I)V", {HostType::Int}, HostType::Void},
        {"(IIZ)V", {HostType::Int, HostType::Int, HostType::Bool}, HostType::Void},
        {"(Ljava/lang/String;)Z", {HostType::String}, HostType::Bool},
        {"(I)Ljava/lang/String;", {HostType::Int}, HostType::String},
        {"()I", {}, HostType::Int},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         {HostType::String, HostType::String, HostType::String},
         HostType::Void},
    };
    for (const Case& c : cases) {
        const HostSignature signature = HostSignature::parse(c.text);
        EXPECT_TRUE(signature.isValid()) << c.text;
        EXPECT_EQ(signature.parameters(), c.parameters) << c.text;
        EXPECT_EQ(signature.returnType(), c.answer) << c.text;
        // text() must hand back exactly the text that was parsed.
        EXPECT_EQ(signature.text(), c.text);
    }
}

TEST(HostSignatureTest, RefusesMalformedTextsAndOtherKinds) {
    // Each text breaks one rule: nothing at all, missing parentheses or return type, V as a
    // parameter, the kinds J, F and array, a class other than String, a class name without its
    // semicolon, or characters after the return type, where even one blank is too many.
    for (const char* text : {"", "V", "()", "(I", "I)V", "(V)V", "(J)V", "(F)I", "([I)V",
                             "(Ljava/lang/Object;)V", "(Ljava/lang/String)V", "(I)VV", "()Z "}) {
        EXPECT_FALSE(HostSignature::parse(text).isValid()) << '"' << text << '"';
    }
}

TEST(HostSignatureTest, AcceptsOnlyArgumentsOfItsKindsInItsOrder) {
    const HostSignature signature = HostSignature::parse("(IZLjava/lang/String;)V");
    EXPECT_TRUE(signature.accepts({1, true, std::string("x")}));
    // The same values with the first two swapped: true does not pass for an Int, nor 1 for a Bool.
    EXPECT_FALSE(signature.accepts({true, 1, std::string("x")}));
    EXPECT_FALSE(signature.accepts({1, true}));
    EXPECT_FALSE(signature.accepts({1, true, std::string("x"), 2}));
    // An invalid signature refuses even the empty argument list.
    EXPECT_FALSE(HostSignature::parse("(J)V").accepts({}));
}

}  // namespace
