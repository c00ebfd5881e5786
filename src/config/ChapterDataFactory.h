// The factory of chapter records ("chapterDataFactory" in "chapter.xml"); `instance` is the one
// the registry fills at start-up.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/SampleFactory.h"
#include "framework/base/RefPtr.h"

class ChapterDataFactory : public SampleFactory {
public:
    static constexpr const char* className = "chapterDataFactory";

    // A chapter whose progress keys name a profile key, another chapter's key or one of its own
    // twice is refused with a warning: saving it would write over other progress.
    bool accepts(const Sample& record) const override;

    // Owned by the registry; valid for the whole run.
    static ChapterDataFactory* instance;

private:
    // Which chapters (by sid) name each store key, for the records of the dictionary as they
    // were at the last check, so that reading n chapters looks each key up once instead of
    // comparing it with every other chapter's. Each check adds the records stored after the
    // ones indexed, or indexes them all again when the dictionary is not what it was; the
    // records are held, so that none indexed can be freed and another made in its place.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    struct KeyIndex {
        std::vector<fw::RefPtr<Sample>> records;
        std::unordered_multimap<std::string, int, KeyHash, std::equal_to<>> owners;
    };
    void refreshKeyIndex() const;

    mutable KeyIndex _keys;
};
