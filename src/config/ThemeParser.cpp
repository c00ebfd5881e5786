// Parses a "theme" element into a GameTheme record; missing attributes keep defaults.
#include "config/ThemeParser.h"

#include "config/GameTheme.h"
#include "config/XmlContentNode.h"
#include "profile/StringKit.h"

void ThemeParser::parserAttr(XmlContentNode* node, fw::Ref* record) {
    SampleParser::parserAttr(node, record);
    auto* theme = dynamic_cast<GameTheme*>(record);
    if (theme == nullptr) return;
    if (const std::string* value = node->getAttr("priceType")) {
        theme->priceType = StringKit::parseInt(*value);
    }
    if (const std::string* value = node->getAttr("price"))
        theme->price = StringKit::parseInt(*value);
    if (const std::string* value = node->getAttr("themeBgName")) theme->themeBgName = *value;
    if (const std::string* value = node->getAttr("themeName")) theme->themeName = *value;
    if (const std::string* value = node->getAttr("isActivityKey")) theme->isActivityKey = *value;
}

fw::Ref* ThemeParser::loadObj() {
    return fw::create<GameTheme>();
}
