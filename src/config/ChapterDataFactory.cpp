// The factory of chapter records; registers the chapter parser and factory by element name.
#include "config/ChapterDataFactory.h"

#include <set>

#include "config/ChapterData.h"
#include "config/ChapterDataParser.h"
#include "config/XmlParser.h"
#include "framework/base/Log.h"
#include "profile/ReservedKeys.h"

ChapterDataFactory* ChapterDataFactory::instance = nullptr;

namespace {

[[maybe_unused]] const bool registered = [] {
    XmlParser::registerNew<ChapterDataParser>(ChapterDataParser::className);
    auto* factory = XmlParser::registerNew<ChapterDataFactory>(ChapterDataFactory::className);
    if (ChapterDataFactory::instance == nullptr) ChapterDataFactory::instance = factory;
    return true;
}();

// Why the chapter's keys cannot be used, or "" when they can.
std::string clashOf(const ChapterData& chapter, const std::set<std::string>& othersKeys) {
    std::set<std::string> own;
    for (const std::string& key : chapter.storeKeys()) {
        if (key.empty()) continue;
        if (ReservedKeys::contains(key)) return "\"" + key + "\" is a profile key";
        if (othersKeys.count(key) != 0) return "\"" + key + "\" is another chapter's key";
        if (!own.insert(key).second) return "\"" + key + "\" is named twice";
    }
    return "";
}

}  // namespace

bool ChapterDataFactory::accepts(const Sample& record) const {
    const auto* chapter = dynamic_cast<const ChapterData*>(&record);
    if (chapter == nullptr) return true;
    std::set<std::string> othersKeys;
    for (const auto& [sid, other] : getDictionary()) {
        const auto* otherChapter = dynamic_cast<const ChapterData*>(other.get());
        if (sid == record.getSid() || otherChapter == nullptr) continue;
        for (const std::string& key : otherChapter->storeKeys())
            othersKeys.insert(key);
    }
    const std::string clash = clashOf(*chapter, othersKeys);
    if (clash.empty()) return true;
    fw::Log::warning("ChapterDataFactory",
                     "chapter " + std::to_string(record.getSid()) + " refused: " + clash);
    return false;
}
