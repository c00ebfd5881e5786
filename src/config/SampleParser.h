// Parses one record element into a Sample: its "id" attribute becomes the record's sid. The
// chapter and theme parsers derive from it and read their own attributes (AttributeTable).
#pragma once

#include "config/Parser.h"

class SampleParser : public Parser {
public:
    static constexpr const char* className = "sample";

    bool init() { return true; }

    void parserAttr(XmlContentNode* node, fw::Ref* record) override;
    // Elements nested inside a record element are ignored.
    void parserChild(XmlContentNode* node, fw::Ref* record) override {}
    fw::Ref* loadObj() override;
};
