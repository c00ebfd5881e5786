// Parses a "chapterData" element into a ChapterData record; missing attributes keep defaults.
#include "config/ChapterDataParser.h"

#include "config/AttributeTable.h"
#include "config/ChapterData.h"
#include "config/XmlContentNode.h"

namespace {

const AttributeTable<ChapterData>& chapterAttributes() {
    using C = ChapterData;
    // Built on the first call and shared by later ones. The table looks names up through views,
    // which stay valid because the names are string literals. requestYetKey has no entry, since
    // parserAttr makes it from another key; an attribute not listed here is ignored.
    static const AttributeTable<ChapterData> table = {
        {.name = "cardBgName", .text = &C::cardBgName},
        {.name = "bgName", .text = &C::bgName},
        {.name = "puzzleName", .text = &C::puzzleName},
        {.name = "jackpotkey", .text = &C::jackpotkey},
        {.name = "bonustimekey", .text = &C::bonustimekey},
        {.name = "puzzlepieceskey", .text = &C::puzzlepieceskey},
        {.name = "puzzleAwardYetKey", .text = &C::puzzleAwardYetKey},
        {.name = "bonusstarkey", .text = &C::bonusstarkey},
        {.name = "bonusawardkey", .text = &C::bonusawardkey},
        {.name = "limitLevel", .number = &C::limitLevel},
        {.name = "bonustime", .number = &C::bonustime},
        {.name = "jackpot", .number = &C::jackpot},
        {.name = "puzzlepieces", .number = &C::puzzlepieces},
        {.name = "defaultbet", .number = &C::defaultbet},
        {.name = "puzzleAward", .number = &C::puzzleAward},
        {.name = "jackpotbet", .number = &C::jackpotbet},
        {.name = "blackoutbet", .number = &C::blackoutbet},
        {.name = "bets", .list = &C::bets},
        {.name = "gemAward", .list = &C::gemAward},
        {.name = "coinAward", .list = &C::coinAward},
    };
    return table;
}

}  // namespace

void ChapterDataParser::parserAttr(XmlContentNode* node, fw::Ref* record) {
    SampleParser::parserAttr(node, record);
    auto* chapter = dynamic_cast<ChapterData*>(record);
    // Also covers a null record, for which the cast gives null.
    if (chapter == nullptr) return;
    // Has to come before the line that makes requestYetKey, which uses the bonustimekey filled
    // here.
    chapterAttributes().read(*node, *chapter);
    // With bonustimekey "bt1" the key becomes "requestYetbt1". Without the attribute it stays
    // empty, so storeKeys reports no key instead of a bare "requestYet" that several chapters
    // would share.
    if (node->getAttr("bonustimekey"))
        chapter->requestYetKey = "requestYet" + chapter->bonustimekey;
}

// The record starts with the defaults that absent attributes leave in place. It is autoreleased,
// so it lasts only if the factory accepts and stores it.
fw::Ref* ChapterDataParser::loadObj() {
    return fw::create<ChapterData>();
}
