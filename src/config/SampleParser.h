// Parses one record element into a Sample: its "id" attribute becomes the record's sid. The
// chapter and theme parsers derive from it and read their own attributes.
#pragma once

#include <string>
#include <vector>

#include "config/Parser.h"

class SampleParser : public Parser {
public:
    static constexpr const char* className = "sample";

    bool init() { return true; }

    void parserAttr(XmlContentNode* node, fw::Ref* record) override;
    // Elements nested inside a record element are ignored.
    void parserChild(XmlContentNode* node, fw::Ref* record) override {}
    fw::Ref* loadObj() override;

protected:
    // Each reads one attribute into `field` when the element has it, and leaves it otherwise.
    static void readText(XmlContentNode* node, const char* name, std::string& field);
    // Decimal conversion (leading digits, 0 when none).
    static void readNumber(XmlContentNode* node, const char* name, int& field);
    // Numbers separated by ","; empty pieces skipped; appended to the list.
    static void readNumberList(XmlContentNode* node, const char* name, std::vector<int>& field);
};
