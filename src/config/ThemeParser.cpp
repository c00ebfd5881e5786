// Parses a "theme" element into a GameTheme record; missing attributes keep defaults.
#include "config/ThemeParser.h"

#include "config/GameTheme.h"
#include "config/XmlContentNode.h"

void ThemeParser::parserAttr(XmlContentNode* node, fw::Ref* record) {
    SampleParser::parserAttr(node, record);
    auto* theme = dynamic_cast<GameTheme*>(record);
    if (theme == nullptr) return;
    readNumber(node, "priceType", theme->priceType);
    readNumber(node, "price", theme->price);
    readText(node, "themeBgName", theme->themeBgName);
    readText(node, "themeName", theme->themeName);
    readText(node, "isActivityKey", theme->isActivityKey);
}

fw::Ref* ThemeParser::loadObj() {
    return fw::create<GameTheme>();
}
