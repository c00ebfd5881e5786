// Parses a "theme" element of "chapter.xml" into a GameTheme record: price, pictures and the
// key of the owned flag; missing attributes keep defaults.
#pragma once

#include "config/SampleParser.h"

class ThemeParser : public SampleParser {
public:
    static constexpr const char* className = "theme";

    void parserAttr(XmlContentNode* node, fw::Ref* record) override;
    fw::Ref* loadObj() override;
};
