// The XML record registry: element names to parsers, factories keeping records by sid, copies.
#include <gtest/gtest.h>

#include "ConfigFixture.h"
#include "config/ChapterData.h"
#include "config/Sample.h"
#include "config/SampleFactory.h"
#include "config/SampleParser.h"
#include "config/XmlContentNode.h"
#include "framework/base/RefPtr.h"
#include "support/LogCapture.h"

namespace {

using XmlRegistryTest = ConfigFixture;

// The registry hands out one shared factory, which the fixture does not empty. Each call here
// clears it, so a test that wants to look at records takes the factory before it reads the XML.
SampleFactory* genericFactory() {
    auto* factory = dynamic_cast<SampleFactory*>(XmlParser::findParser("SampleFactory"));
    factory->getDictionary().clear();
    return factory;
}

TEST_F(XmlRegistryTest, RegistersEveryRecordKindUnderItsElementName) {
    const char* names[] = {"sample", "SampleFactory", "chapterData", "chapterDataFactory",
                           "theme",  "themeFactory"};
    for (const char* name : names)
        EXPECT_NE(XmlParser::findParser(name), nullptr) << name;
    // The registered parser must be the very object behind `instance`: records are filled in
    // through the registry but looked up through `instance`.
    EXPECT_EQ(XmlParser::findParser("chapterDataFactory"), ChapterDataFactory::instance);
    EXPECT_EQ(XmlParser::findParser("themeFactory"), ThemeFactory::instance);
    // Element names are matched with their case.
    EXPECT_EQ(XmlParser::findParser("samplefactory"), nullptr);
}

TEST_F(XmlRegistryTest, FactoryKeepsRecordsBySidAndTheLaterDuplicateWins) {
    SampleFactory* factory = genericFactory();
    ASSERT_NE(read(R"(<?xml version="1.0" encoding="UTF-8"?>
        <!-- a comment --> <SampleFactory> text between
          <sample id="3" /> <sample /> <sample id="7x" /> <sample id="abc" />
          <sample id="3"><sample id="99" /></sample>
          <unknown id="5" />
        </SampleFactory>)"),
              nullptr);
    // The sids are compared in the order the dictionary yields them, so the test also expects
    // ascending keys.
    std::vector<int> sids;
    for (const auto& [sid, record] : factory->getDictionary())
        sids.push_back(sid);
    // No id keeps -1, "7x" reads 7, "abc" reads 0, the nested record and the unknown element are
    // ignored, and the second record with sid 3 replaced the first.
    EXPECT_EQ(sids, (std::vector<int>{-1, 0, 3, 7}));
}

TEST_F(XmlRegistryTest, MalformedEmptyAndAbsentFilesParseNothingButStillAnswerAReader) {
    SampleFactory* factory = genericFactory();
    // The sample is complete before the text breaks off, yet the dictionary must end up empty:
    // nothing is kept from a document that is malformed further on.
    EXPECT_NE(read("<SampleFactory><sample id=\"1\"/>"), nullptr);
    EXPECT_NE(read(""), nullptr);
    // This goes past read(), which would create the file first.
    EXPECT_NE(XmlParser::createWithFile("absent.xml"), nullptr);
    EXPECT_TRUE(factory->getDictionary().empty());
}

TEST_F(XmlRegistryTest, FactoriesNestInsideEachOtherAndFillThemselves) {
    read(R"(<root><SampleFactory><chapterDataFactory><chapterData id="4"/></chapterDataFactory>
            <themeFactory><theme id="2"/></themeFactory></SampleFactory>
            <themeFactory><theme id="5"/></themeFactory></root>)");
    // A top-level element without a parser is skipped with everything inside it.
    EXPECT_TRUE(genericFactory()->getDictionary().empty());
    EXPECT_TRUE(ChapterDataFactory::instance->getDictionary().empty());
    // The same chapter 4 that was skipped under the unknown root is now found, because the outer
    // element has a parser. It lands in the chapter factory, not in the factory that encloses it.
    read(R"(<SampleFactory><chapterDataFactory><chapterData id="4"/></chapterDataFactory>
            </SampleFactory>)");
    EXPECT_NE(ChapterDataFactory::instance->getSample(4), nullptr);
    EXPECT_TRUE(genericFactory()->getDictionary().empty());
}

TEST_F(XmlRegistryTest, DeeplyNestedDocumentsAreCutOffWithoutExhaustingTheStack) {
    // The capture has to exist before the read to see its warning.
    fwtest::LogCapture log;
    std::string xml;
    for (int i = 0; i < 20000; ++i)
        xml += "<SampleFactory>";
    for (int i = 0; i < 20000; ++i)
        xml += "</SampleFactory>";
    // Sample 8 stands before the deep part and sample 9 after it. Finding both shows that the
    // cut-off drops only what lies too deep and that reading goes on behind it.
    xml = "<SampleFactory><sample id=\"8\"/>" + xml + "<sample id=\"9\"/></SampleFactory>";
    SampleFactory* factory = genericFactory();
    read(xml);
    EXPECT_NE(factory->getSample(8), nullptr);
    EXPECT_NE(factory->getSample(9), nullptr);
    // One warning for the whole document, not one for each of the thousands of levels dropped.
    EXPECT_EQ(log.warnings().size(), 1u);
}

TEST_F(XmlRegistryTest, GetSampleSharesTheStoredRecordAndCreateSampleCopiesIt) {
    SampleFactory* factory = genericFactory();
    auto* stored = fw::create<Sample>();
    stored->setSid(5);
    stored->setUid(11);
    factory->setSample(stored);
    EXPECT_EQ(factory->getSample(5), stored);
    EXPECT_EQ(factory->getSample(6), nullptr);
    // An unknown sid answers null here too, so callers of createSample must check before they use
    // the copy.
    EXPECT_EQ(factory->createSample(6), nullptr);
    Sample* first = factory->createSample(5);
    Sample* second = factory->createSample(5);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first, stored);
    // Changing one copy to 99 must leave both the other copy and the stored record at 11, which
    // shows that no two of the three share their state.
    first->setUid(99);
    EXPECT_EQ(second->getUid(), 11);
    EXPECT_EQ(stored->getUid(), 11);
}

TEST_F(XmlRegistryTest, CopyWithZoneWritesIntoATargetOfItsClassOnly) {
    auto* chapter = fw::create<ChapterData>();
    chapter->setSid(2);
    chapter->bets = {1, 2};
    auto* plain = fw::create<Sample>();
    // The result tells which object was written. When the target's class does not fit, a new
    // ChapterData is answered instead, so a caller must go on with the result and not with its
    // argument.
    Sample* intoPlain = chapter->copyWithZone(plain);
    EXPECT_NE(intoPlain, plain);  // a plain Sample cannot hold a chapter
    EXPECT_NE(dynamic_cast<ChapterData*>(intoPlain), nullptr);
    auto* target = fw::create<ChapterData>();
    EXPECT_EQ(chapter->copyWithZone(target), target);
    EXPECT_EQ(target->getSid(), 2);
    // The bets {1, 2} would be lost if copying emptied the target before reading the source.
    EXPECT_EQ(chapter->copyWithZone(chapter), chapter);  // copying into itself changes nothing
    EXPECT_EQ(chapter->bets, (std::vector<int>{1, 2}));
    EXPECT_EQ(plain->copyWithZone(target), target);  // a chapter is a Sample: sid and uid only
    // The plain sample's default sid -1 has overwritten the 2 copied before, while the bets, which
    // a Sample does not know, stay.
    EXPECT_EQ(target->getSid(), -1);
    EXPECT_EQ(target->bets, (std::vector<int>{1, 2}));
}

TEST_F(XmlRegistryTest, ToStringNamesTheClassAndTheIds) {
    auto* chapter = fw::create<ChapterData>();
    chapter->setSid(12);
    chapter->setUid(3);
    EXPECT_EQ(chapter->toString(), "<ChapterData> [sid=12],[uid=3]");
    EXPECT_EQ(fw::create<Sample>()->toString(), "<Sample> [sid=-1],[uid=0]");
}

TEST_F(XmlRegistryTest, ParserCallsLoadObjThenAttributesThenChildren) {
    // Each override notes its call in `calls`, so the final string shows both the order and the
    // number of calls. "attr(none)" would mean that the record from loadObj was not handed on.
    struct Recording : SampleParser {
        std::string calls;
        void parserAttr(XmlContentNode*, fw::Ref* record) override {
            calls += record != nullptr ? "attr," : "attr(none),";
        }
        void parserChild(XmlContentNode*, fw::Ref*) override { calls += "child"; }
        fw::Ref* loadObj() override {
            calls += "load,";
            // The base class makes the record, so parser() has a real Sample to answer.
            return SampleParser::loadObj();
        }
    };
    fw::RefPtr<Recording> parser = fw::create<Recording>();
    // The node has neither attributes nor children, and still both steps run, once each.
    fw::RefPtr<XmlContentNode> node = fw::create<XmlContentNode>();
    EXPECT_NE(dynamic_cast<Sample*>(parser->parser(node)), nullptr);
    EXPECT_EQ(parser->calls, "load,attr,child");
}

}  // namespace
