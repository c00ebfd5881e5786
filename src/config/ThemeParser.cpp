// Parses a "theme" element into a GameTheme record; missing attributes keep defaults.
#include "config/ThemeParser.h"

#include "config/AttributeTable.h"
#include "config/GameTheme.h"
#include "config/XmlContentNode.h"

namespace {

const AttributeTable<GameTheme>& themeAttributes() {
    // Built on the first call and shared by later ones; each row pairs an attribute name with the
    // GameTheme member that takes it, either as a number or as text.
    static const AttributeTable<GameTheme> table = {
        {.name = "priceType", .number = &GameTheme::priceType},
        {.name = "price", .number = &GameTheme::price},
        {.name = "themeBgName", .text = &GameTheme::themeBgName},
        {.name = "themeName", .text = &GameTheme::themeName},
        {.name = "isActivityKey", .text = &GameTheme::isActivityKey},
    };
    return table;
}

}  // namespace

void ThemeParser::parserAttr(XmlContentNode* node, fw::Ref* record) {
    // The table has no row for "id", so the base class must read it.
    SampleParser::parserAttr(node, record);
    auto* theme = dynamic_cast<GameTheme*>(record);
    if (theme != nullptr) themeAttributes().read(*node, *theme);
}

fw::Ref* ThemeParser::loadObj() {
    return fw::create<GameTheme>();
}
