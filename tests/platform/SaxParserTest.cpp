// The SAX reader over expat: what the delegate hears for well-formed documents, and the answer
// for malformed, empty and absent input and for encodings it cannot read.
#include "framework/platform/SaxParser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "framework/platform/SaxDelegate.h"
#include "support/FrameworkTest.h"
#include "support/LogCapture.h"

namespace {

// Writes down what it hears, one line per element start or end, with the character data
// between them joined (expat may hand text over in several pieces).
class RecordingDelegate : public fw::SaxDelegate {
public:
    // Entries read "start name key=value ...", "end name" or "text ...", in the order heard, so a
    // whole document can be compared with one list.
    std::vector<std::string> events;
    void* lastContext = nullptr;

    void startElement(void* context, const char* name, const char** attributes) override {
        // Pending text is written first, so that it lands before the tag that ended it.
        flushText();
        std::string line = std::string("start ") + name;
        // The array alternates names and values and ends with a null name, hence the step of two.
        for (int i = 0; attributes[i] != nullptr; i += 2) {
            line += std::string(" ") + attributes[i] + "=" + attributes[i + 1];
        }
        events.push_back(line);
        lastContext = context;
    }
    void endElement(void* context, const char* name) override {
        flushText();
        events.push_back(std::string("end ") + name);
        lastContext = context;
    }
    void textHandler(void* context, const char* text, int length) override {
        // The text has no terminating zero, so the length must be passed along.
        _text.append(text, static_cast<size_t>(length));
        lastContext = context;
    }

private:
    void flushText() {
        // Adjacent tags leave no text behind and so add no entry.
        if (!_text.empty()) events.push_back("text " + _text);
        _text.clear();
    }
    std::string _text;
};

class SaxParserTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // If this fails, GoogleTest skips the test body, so no test runs on a parser that was not
        // set up.
        ASSERT_TRUE(parser.init("UTF-8"));
        parser.setDelegator(&delegate);
    }
    bool parse(const std::string& text) { return parser.parse(text.data(), text.size()); }

    fw::SaxParser parser;
    RecordingDelegate delegate;
    fwtest::LogCapture log;
};

TEST_F(SaxParserTest, ReportsElementsAttributesInDocumentOrderAndCharacterData) {
    // The document mixes what the delegate hears with what it must not: the entity arrives as a
    // plain "&", the CDATA part joins the text around it, and both comments stay silent. The
    // attribute `a` comes last to show that attributes are not sorted.
    const std::string document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- the chapters -->"
        "<chapterDataFactory>"
        "<chapterData sid=\"3\" name=\"Harbour &amp; Pier\" bet=\"1,2,3\" a=\"z\"/>"
        "<note><!-- skipped -->Tide <![CDATA[<high>]]> at 5</note>"
        "</chapterDataFactory>";
    ASSERT_TRUE(parse(document));
    const std::vector<std::string> expected = {
        "start chapterDataFactory", "start chapterData sid=3 name=Harbour & Pier bet=1,2,3 a=z",
        "end chapterData",          "start note",
        "text Tide <high> at 5",    "end note",
        "end chapterDataFactory",
    };
    EXPECT_EQ(delegate.events, expected);
    // The context handed to each callback is the parser itself.
    EXPECT_EQ(delegate.lastContext, &parser);
    EXPECT_TRUE(log.warnings().empty());
}

TEST_F(SaxParserTest, MalformedDocumentsFailWithOneLogLine) {
    // Each text breaks one rule, among them crossed tags, a missing end tag, two roots, an
    // unquoted value, an unknown entity, a repeated attribute, no root element and bytes that are
    // not UTF-8.
    const char* const malformed[] = {
        "<a><b></a>",
        "<a>",
        "<a/><b/>",
        "just text",
        "<a x=1/>",
        "<a>&unknown;</a>",
        "<a x=\"1\" x=\"2\"/>",
        "<!-- only a comment -->",
        "<a>\xff\xfe</a>",
    };
    for (const char* text : malformed) {
        // A new capture for each document, so the count of one cannot be met by a warning from an
        // earlier text.
        fwtest::LogCapture perDocument;
        EXPECT_FALSE(parse(text)) << text;
        EXPECT_EQ(perDocument.warnings().size(), 1u) << text;
    }
}

TEST_F(SaxParserTest, EmptyTextDoesNotParse) {
    EXPECT_FALSE(parser.parse("", 0));
    EXPECT_FALSE(parser.parse(nullptr, 0));
    EXPECT_TRUE(delegate.events.empty());
}

TEST_F(SaxParserTest, ReadsFilesThroughTheSearchPathsAndAnAbsentFileFails) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // parser opens it.
    std::ofstream(dataDirectory().file("chapter.xml"))
        << "<themeFactory><theme sid=\"1\"/></themeFactory>";
    // A std::string argument selects the overload that takes a file name; the one with a pointer
    // and a size takes the text itself.
    EXPECT_TRUE(parser.parse(std::string("chapter.xml")));
    // Two elements with a start and an end each, and no text between them, make four events.
    EXPECT_EQ(delegate.events.size(), 4u);

    delegate.events.clear();
    EXPECT_FALSE(parser.parse(std::string("missing.xml")));
    EXPECT_TRUE(delegate.events.empty());
}

TEST_F(SaxParserTest, SetUpFailsForAnEncodingItCannotRead) {
    fw::SaxParser other;
    EXPECT_FALSE(other.init("KOI8-RX"));
    EXPECT_FALSE(other.init(nullptr));
    other.setDelegator(&delegate);
    // The text is valid, so the refusal comes from the failed init() alone.
    EXPECT_FALSE(other.parse("<a/>", 4));
    EXPECT_TRUE(delegate.events.empty());
}

TEST_F(SaxParserTest, OtherEncodingsReachTheDelegateAsUtf8) {
    fw::SaxParser latin;
    ASSERT_TRUE(latin.init("iso-8859-1"));
    latin.setDelegator(&delegate);
    // In this encoding the accented letter is the single byte E9; the delegate must get it as the
    // two UTF-8 bytes C3 A9, in attributes and text alike.
    const std::string document = "<a v=\"caf\xe9\">\xe9t\xe9</a>";
    ASSERT_TRUE(latin.parse(document.data(), document.size()));
    EXPECT_EQ(delegate.events[0], "start a v=caf\xc3\xa9");
    EXPECT_EQ(delegate.events[1], "text \xc3\xa9t\xc3\xa9");
}

}  // namespace
