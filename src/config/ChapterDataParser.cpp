// Parses a "chapterData" element into a ChapterData record; missing attributes keep defaults.
#include "config/ChapterDataParser.h"

#include "config/ChapterData.h"
#include "config/XmlContentNode.h"
#include "profile/StringKit.h"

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
    for (const auto& [name, field] : kTexts) {
        if (const std::string* value = node->getAttr(name)) chapter->*field = *value;
    }
    if (node->getAttr("bonustimekey") != nullptr) {
        chapter->requestYetKey = "requestYet" + chapter->bonustimekey;
    }
    for (const auto& [name, field] : kNumbers) {
        if (const std::string* value = node->getAttr(name)) {
            chapter->*field = StringKit::parseInt(*value);
        }
    }
    for (const auto& [name, field] : kLists) {
        if (const std::string* value = node->getAttr(name)) {
            StringKit::setIntegerArrayFromString(chapter->*field, *value, ",");
        }
    }
}

fw::Ref* ChapterDataParser::loadObj() {
    return fw::create<ChapterData>();
}
