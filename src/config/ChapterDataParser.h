// Parses a "chapterData" element of "chapter.xml" into a ChapterData record.
#pragma once

#include "config/SampleParser.h"

class ChapterDataParser : public SampleParser {
public:
    static constexpr const char* className = "chapterData";

    void parserAttr(XmlContentNode* node, fw::Ref* record) override;
    fw::Ref* loadObj() override;
};
