// The factory of chapter records ("chapterDataFactory" in "chapter.xml"); `instance` is the one
// the registry fills at start-up.
#pragma once

#include "config/SampleFactory.h"

class ChapterDataFactory : public SampleFactory {
public:
    static constexpr const char* className = "chapterDataFactory";

    // A chapter whose progress keys name a profile key, another chapter's key or one of its own
    // twice is refused with a warning: saving it would write over other progress.
    bool accepts(const Sample& record) const override;

    // Owned by the registry; valid for the whole run.
    static ChapterDataFactory* instance;
};
