// The factory of chapter records ("chapterDataFactory" in "chapter.xml"); `instance` is the one
// the registry fills at start-up.
#pragma once

#include "config/SampleFactory.h"

class ChapterDataFactory : public SampleFactory {
public:
    static constexpr const char* className = "chapterDataFactory";
    // Owned by the registry; valid for the whole run.
    static ChapterDataFactory* instance;
};
