// The factory of chapter records; registers the chapter parser and factory by element name.
#include "config/ChapterDataFactory.h"

#include <algorithm>
#include <vector>

#include "config/ChapterData.h"
#include "config/ChapterDataParser.h"
#include "config/XmlParser.h"
#include "framework/base/Log.h"
#include "profile/ReservedKeys.h"

// Set to null before any code runs, so the registration below can test it.
ChapterDataFactory* ChapterDataFactory::instance = nullptr;

namespace {

// Runs during static initialization, so that both element names are known to the registry before a
// chapter file is parsed.
[[maybe_unused]] const bool registered = [] {
    XmlParser::registerNew<ChapterDataParser>(ChapterDataParser::className);
    auto* factory = XmlParser::registerNew<ChapterDataFactory>(ChapterDataFactory::className);
    if (ChapterDataFactory::instance == nullptr) ChapterDataFactory::instance = factory;
    return true;
}();

// Why the chapter's keys cannot be used, or "" when they can: `namedElsewhere(key)` says whether
// another chapter names the key.
template <class NamedElsewhere>
std::string clashOf(const ChapterData& chapter, const NamedElsewhere& namedElsewhere) {
    // Backs the last view in `own`, so it has to live as long as the loop below.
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
        if (namedElsewhere(*key)) return quoted() + " is another chapter's key";
        // Looks only at the keys before this one: in {a, b, a} the third finds the first. Empty
        // keys were skipped above, so several unnamed ones are no clash.
        if (std::find(own.begin(), key, *key) != key) return quoted() + " is named twice";
    }
    return "";
}

}  // namespace

// Walks the dictionary, which is ordered by sid, beside the indexed records and counts how many
// leading ones are the same objects.
void ChapterDataFactory::refreshKeyIndex() const {
    const auto& dictionary = getDictionary();
    auto entry = dictionary.begin();
    size_t same = 0;
    while (entry != dictionary.end() && same < _keys.records.size() &&
           entry->second == _keys.records[same]) {
        ++entry;
        ++same;
    }
    // Some indexed record was replaced, removed or moved from its place. After sids 1, 2 and 4,
    // adding 5 only extends the index, but adding 3 puts a new record where 4 was and everything
    // is indexed again.
    if (same < _keys.records.size()) {
        _keys = {};
        entry = dictionary.begin();
    }
    for (; entry != dictionary.end(); ++entry) {
        // Held before the class test, so that positions in `records` keep matching the dictionary
        // even for records that are not chapters.
        _keys.records.push_back(entry->second);
        const auto* chapter = dynamic_cast<const ChapterData*>(entry->second.get());
        if (chapter == nullptr) continue;
        std::string madeKey;
        for (std::string_view key : chapter->storeKeys(madeKey)) {
            // The key is copied because the made one lives in `madeKey`, which ends with this
            // pass.
            if (!key.empty()) _keys.owners.emplace(std::string(key), entry->first);
        }
    }
}

// parserChild asks this before setSample, so the index holds only chapters already stored and not
// the one being checked.
bool ChapterDataFactory::accepts(const Sample& record) const {
    const auto* chapter = dynamic_cast<const ChapterData*>(&record);
    if (chapter == nullptr) return true;
    refreshKeyIndex();
    const auto namedElsewhere = [this, sid = record.getSid()](std::string_view key) {
        const auto [first, last] = _keys.owners.equal_range(key);
        // Owners with the record's own sid do not count: a chapter read again under its sid
        // replaces the stored one and may keep its keys.
        return std::any_of(first, last, [sid](const auto& owner) { return owner.second != sid; });
    };
    const std::string clash = clashOf(*chapter, namedElsewhere);
    if (clash.empty()) return true;
    fw::Log::warning("ChapterDataFactory",
                     "chapter " + std::to_string(record.getSid()) + " refused: " + clash);
    return false;
}
