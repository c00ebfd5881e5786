// Parses a "chapterData" element into a ChapterData record; missing attributes keep defaults.
#include "config/ChapterDataParser.h"

#include "config/ChapterData.h"
#include "config/XmlContentNode.h"

namespace {

struct TextAttribute {
    const char* name;
    std::string ChapterData::*field;
};
struct NumberAttribute {
    const char* name;
    int ChapterData::*field;
};
struct ListAttribute {
    const char* name;
    std::vector<int> ChapterData::*field;
};

const TextAttribute kTexts[] = {
    {"cardBgName", &ChapterData::cardBgName},
    {"bgName", &ChapterData::bgName},
    {"puzzleName", &ChapterData::puzzleName},
    {"jackpotkey", &ChapterData::jackpotkey},
    {"bonustimekey", &ChapterData::bonustimekey},
    {"puzzlepieceskey", &ChapterData::puzzlepieceskey},
    {"puzzleAwardYetKey", &ChapterData::puzzleAwardYetKey},
    {"bonusstarkey", &ChapterData::bonusstarkey},
    {"bonusawardkey", &ChapterData::bonusawardkey},
};
const NumberAttribute kNumbers[] = {
    {"limitLevel", &ChapterData::limitLevel}, {"bonustime", &ChapterData::bonustime},
    {"jackpot", &ChapterData::jackpot},       {"puzzlepieces", &ChapterData::puzzlepieces},
    {"defaultbet", &ChapterData::defaultbet}, {"puzzleAward", &ChapterData::puzzleAward},
    {"jackpotbet", &ChapterData::jackpotbet}, {"blackoutbet", &ChapterData::blackoutbet},
};
const ListAttribute kLists[] = {
    {"bets", &ChapterData::bets},
    {"gemAward", &ChapterData::gemAward},
    {"coinAward", &ChapterData::coinAward},
};

}  // namespace

void ChapterDataParser::parserAttr(XmlContentNode* node, fw::Ref* record) {
    SampleParser::parserAttr(node, record);
    auto* chapter = dynamic_cast<ChapterData*>(record);
    if (chapter == nullptr) return;
    for (const auto& [name, field] : kTexts)
        readText(node, name, chapter->*field);
    if (node->getAttr("bonustimekey") != nullptr) {
        chapter->requestYetKey = "requestYet" + chapter->bonustimekey;
    }
    for (const auto& [name, field] : kNumbers)
        readNumber(node, name, chapter->*field);
    for (const auto& [name, field] : kLists)
        readNumberList(node, name, chapter->*field);
}

fw::Ref* ChapterDataParser::loadObj() {
    return fw::create<ChapterData>();
}
