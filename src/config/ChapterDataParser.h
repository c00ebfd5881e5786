// Parses a "chapterData" element of "chapter.xml" into a ChapterData record: pictures, settings
// keys, numbers and the comma-separated bet and award lists; missing attributes keep defaults.
#pragma once

#include "config/SampleParser.h"

class ChapterDataParser : public SampleParser {
public:
    static constexpr const char* className = "chapterData";

    void parserAttr(XmlContentNode* node, fw::Ref* record) override;
    fw::Ref* loadObj() override;
};
