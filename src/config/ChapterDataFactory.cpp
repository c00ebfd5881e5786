// The factory of chapter records; registers the chapter parser and factory by element name.
#include "config/ChapterDataFactory.h"

#include <algorithm>
#include <vector>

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
std::string clashOf(const ChapterData& chapter, const std::vector<const ChapterData*>& others) {
    std::string madeKey;
    const auto own = chapter.storeKeys(madeKey);
    for (auto key = own.begin(); key != own.end(); ++key) {
        if (key->empty()) continue;
        const auto quoted = [&key] {
            std::string text = "\"";
            text.append(*key).append("\"");
            return text;
        };
        if (ReservedKeys::contains(*key)) return quoted() + " is a profile key";
        if (std::any_of(others.begin(), others.end(),
                        [&key](const ChapterData* other) { return other->namesStoreKey(*key); }))
            return quoted() + " is another chapter's key";
        if (std::find(own.begin(), key, *key) != key) return quoted() + " is named twice";
    }
    return "";
}

}  // namespace

bool ChapterDataFactory::accepts(const Sample& record) const {
    const auto* chapter = dynamic_cast<const ChapterData*>(&record);
    if (chapter == nullptr) return true;
    std::vector<const ChapterData*> others;
    others.reserve(getDictionary().size());
    for (const auto& [sid, other] : getDictionary()) {
        const auto* otherChapter = dynamic_cast<const ChapterData*>(other.get());
        if (sid != record.getSid() && otherChapter != nullptr) others.push_back(otherChapter);
    }
    const std::string clash = clashOf(*chapter, others);
    if (clash.empty()) return true;
    fw::Log::warning("ChapterDataFactory",
                     "chapter " + std::to_string(record.getSid()) + " refused: " + clash);
    return false;
}
